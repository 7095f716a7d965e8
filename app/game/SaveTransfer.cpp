#include "app/game/SaveTransfer.h"

#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace kv {

namespace fs = std::filesystem;

namespace {

// A name beside the save that is not taken yet, so no earlier copy is overwritten.
fs::path freeName(const fs::path& base) {
  fs::path p = base;
  for (int n = 2; fs::exists(p); ++n) p = fs::path(base.string() + "-" + std::to_string(n));
  return p;
}

}  // namespace

const char* gameVersion() {
  return KELVANE_VERSION;
}

void exportSave(PersistentStore& store, PersistentStore* records, const fs::path& file) {
  const std::string name = file.string();
  if (!store.flush())
    throw SaveFileError(name, "(save)", "the current save could not be written first");
  SaveContents contents{store.prefs().entries(), {}};
  if (records != nullptr) contents.gamesRecords = records->prefs().entries();
  const std::string text = writeSaveText(contents, gameVersion(), std::time(nullptr));
  std::error_code ec;
  if (fs::is_directory(file, ec)) throw SaveFileError(name, "(file)", "is a folder, not a file");
  const fs::path tmp = fs::path(name + ".tmp");
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      out.close();
      fs::remove(tmp, ec);
      throw SaveFileError(name, "(file)",
                          "could not be written (the folder may be missing, read-only or full)");
    }
  }
  fs::rename(tmp, file, ec);
  if (ec) {
    fs::remove(tmp, ec);
    throw SaveFileError(name, "(file)", "could not be put in place: " + ec.message());
  }
}

SaveContents readSaveFile(const fs::path& file, const GameContent& content) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SaveFileError(file.string(), "(file)", "cannot be read");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return readSaveText(text, file.string(), content);
}

ImportResult replaceSave(PersistentStore& store, PersistentStore* records, SaveContents contents,
                         const fs::path& file) {
  ImportResult r;
  r.keys = contents.store.size();
  const std::string stamp = fileTimestamp();
  r.previousSave = freeName(fs::path(store.file().string() + ".before-import-" + stamp));
  std::string why;
  if (records != nullptr) {
    const fs::path previousRecords =
        freeName(fs::path(records->file().string() + ".before-import-" + stamp));
    if (!records->copyTo(previousRecords, why) ||
        !records->replaceAll(std::move(contents.gamesRecords), why)) {
      throw SaveFileError(
          file.string(), "(import)",
          "the games service's records could not be replaced, so nothing was changed (" + why +
              ")");
    }
  }
  if (!store.copyTo(r.previousSave, why)) {
    throw SaveFileError(file.string(), "(import)",
                        "the current save could not be copied aside first, so nothing was "
                        "changed (" +
                            why + ")");
  }
  if (!store.replaceAll(std::move(contents.store), why)) {
    throw SaveFileError(file.string(), "(import)",
                        "the save could not be replaced, so it is unchanged (" + why + ")");
  }
  return r;
}

}  // namespace kv
