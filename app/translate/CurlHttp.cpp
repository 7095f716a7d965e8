// SPDX-License-Identifier: MIT
#include "app/translate/CurlHttp.h"

#include <curl/curl.h>

#include <memory>

#include "platform/Resources.h"

namespace kv {

namespace {

// An answer holds one translated text: past this it is no answer but a flood, and taking
// fewer bytes than offered makes libcurl stop the transfer.
constexpr std::size_t kMaxAnswerBytes = 1024 * 1024;

// The write callback that get() hands to libcurl, called once for each piece that arrives; body is
// the response's string. An answer of exactly the limit is kept, and a piece that would pass it is
// refused whole. The 0 returned then surfaces in get() as CURLE_WRITE_ERROR.
std::size_t append(char* data, std::size_t size, std::size_t count, void* body) {
  auto& text = *static_cast<std::string*>(body);
  if (text.size() + size * count > kMaxAnswerBytes) return 0;
  text.append(data, size * count);
  return size * count;
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

// Where this libcurl looks for the system's roots.
std::optional<std::filesystem::path> systemRoots() {
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  char* path = nullptr;
  if (curl && curl_easy_getinfo(curl.get(), CURLINFO_CAINFO, &path) == CURLE_OK &&
      path != nullptr) {
    // The text belongs to the curl handle, so it is copied into a path before the handle is
    // cleaned up on return.
    return std::filesystem::path(path);
  }
  return std::nullopt;
}

}  // namespace

CurlHttpGet::CurlHttpGet(std::optional<std::filesystem::path> extraRoot) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  if (!extraRoot) return;
  const auto extra = readWholeFile(*extraRoot);
  if (!extra) {
    // Remembered instead of thrown: each get() then fails with a clear message rather than going
    // on without the root that was asked for.
    extraRootMissing_ = true;
    return;
  }
  if (const auto system = systemRoots()) {
    // The newline keeps the bundle's last line apart from the first line of the extra certificate
    // when the bundle does not end with one.
    if (const auto bundle = readWholeFile(*system)) roots_ = *bundle + "\n";
  }
  roots_ += *extra;
}

CurlHttpGet::~CurlHttpGet() {
  curl_global_cleanup();
}

// networkError means that no complete answer came. An HTTP failure such as 404 is not one: it
// returns with its status and body for the caller to judge.
HttpGet::Response CurlHttpGet::get(const std::string& url) {
  Response r;
  if (extraRootMissing_) {
    r.networkError = true;
    r.error = "the extra trusted root file cannot be read";
    return r;
  }
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    r.networkError = true;
    r.error = "libcurl cannot start a request";
    return r;
  }
  std::array<char, CURL_ERROR_SIZE> error{};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR,
                   "https");  // never in the clear: the address holds the key
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // A redirect is returned as its 3xx status.
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 15L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, 60L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error.data());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, append);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.body);
  curl_blob blob{};
  if (!roots_.empty()) {
    blob.data = roots_.data();
    blob.len = roots_.size();
    // libcurl reads roots_ in place, so it must not change during the transfer; only the
    // constructor writes it.
    blob.flags = CURL_BLOB_NOCOPY;
    curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob);
  }
  const CURLcode code = curl_easy_perform(c);
  // Tested before the general failure to give the size as the cause, and the partial text is
  // dropped.
  if (code == CURLE_WRITE_ERROR) {
    r.networkError = true;
    r.body.clear();
    r.error = "the answer is larger than " + std::to_string(kMaxAnswerBytes / 1024) +
              " KB, more than a translation holds; it was cut off";
    return r;
  }
  if (code != CURLE_OK) {
    r.networkError = true;
    r.error = error[0] != '\0' ? std::string(error.data()) : std::string(curl_easy_strerror(code));
    return r;
  }
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
  return r;
}

}  // namespace kv
