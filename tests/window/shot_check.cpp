// SPDX-License-Identifier: MIT
// Checks the screenshots of a window run:
//   kelvane_shot_check FILE[:x,y,w,h] ...
// Each picture must be the logical screen (540×960, or a whole multiple of it),
// not blank (its brightness varies and it has many colours), and different from
// the picture before it. With a region (logical pixels), the region must hold
// drawn text: a background colour with a fair share of pixels unlike it. With
// ":ring", the picture is the one before with the keyboard focus ring drawn:
// the ring's gold band must be there and not in the picture before. (A ring
// round a small button changes fewer pixels than the 1 % that tells two
// pictures apart otherwise, so that rule would call it the same picture.)
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Picture {
  int w = 0;
  int h = 0;
  std::vector<Uint32> px;  // 0xRRGGBB
  Uint32 at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
};

bool load(const std::string& file, Picture& out) {
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (raw == nullptr) return false;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(raw);
  if (s == nullptr) return false;
  out.w = s->w;
  out.h = s->h;
  out.px.resize(static_cast<std::size_t>(s->w) * s->h);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      out.px[static_cast<std::size_t>(y) * s->w + x] = row[x] & 0xFFFFFFU;
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return true;
}

int channel(Uint32 c, int shift) {
  return static_cast<int>((c >> shift) & 0xFFU);
}
int distance(Uint32 a, Uint32 b) {
  return std::abs(channel(a, 16) - channel(b, 16)) + std::abs(channel(a, 8) - channel(b, 8)) +
         std::abs(channel(a, 0) - channel(b, 0));
}
double luminance(Uint32 c) {
  return 0.3 * channel(c, 16) + 0.59 * channel(c, 8) + 0.11 * channel(c, 0);
}

bool fail(const std::string& file, const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", file.c_str(), why.c_str());
  return false;
}

bool checkRegion(const std::string& file, const Picture& p, int scale, int rx, int ry, int rw,
                 int rh) {
  std::map<Uint32, int> counts;
  int total = 0;
  for (int y = ry * scale; y < (ry + rh) * scale && y < p.h; ++y) {
    for (int x = rx * scale; x < (rx + rw) * scale && x < p.w; ++x) {
      ++counts[p.at(x, y) & 0xF0F0F0U];
      ++total;
    }
  }
  if (total == 0) return fail(file, "the title region lies outside the picture");
  Uint32 background = 0;
  int best = 0;
  for (const auto& [c, n] : counts) {
    if (n > best) {
      best = n;
      background = c;
    }
  }
  int unlike = 0;
  for (int y = ry * scale; y < (ry + rh) * scale && y < p.h; ++y) {
    for (int x = rx * scale; x < (rx + rw) * scale && x < p.w; ++x) {
      if (distance(p.at(x, y) & 0xF0F0F0U, background) > 90) ++unlike;
    }
  }
  const double share = static_cast<double>(unlike) / total;
  if (share < 0.01) return fail(file, "no text in the title region (it is all background)");
  if (share > 0.75) return fail(file, "the title region has no background to read text on");
  return true;
}

bool check(const std::string& arg, Picture& previous, bool& havePrevious) {
  std::string file = arg;
  int rx = 0, ry = 0, rw = 0, rh = 0;
  bool region = false;
  bool ring = false;
  if (arg.size() > 5 && arg.compare(arg.size() - 5, 5, ":ring") == 0) {
    file = arg.substr(0, arg.size() - 5);
    ring = true;
  } else if (auto colon = arg.rfind(':'); colon != std::string::npos && colon > 0) {
    file = arg.substr(0, colon);
    region = std::sscanf(arg.c_str() + colon + 1, "%d,%d,%d,%d", &rx, &ry, &rw, &rh) == 4;
    if (!region) return fail(arg, "the region must be x,y,w,h");
  }
  Picture p;
  if (!load(file, p)) return fail(file, std::string("cannot be read: ") + IMG_GetError());
  const int scale = p.w / 540;
  if (scale < 1 || p.w != 540 * scale || p.h != 960 * scale) {
    return fail(file, "is " + std::to_string(p.w) + "x" + std::to_string(p.h) +
                          ", not 540x960 or a multiple");
  }
  double sum = 0;
  double sq = 0;
  std::map<Uint32, int> colours;
  for (Uint32 c : p.px) {
    const double l = luminance(c);
    sum += l;
    sq += l * l;
    if (colours.size() < 1000) ++colours[c];
  }
  const double n = static_cast<double>(p.px.size());
  const double deviation = std::sqrt(std::max(0.0, sq / n - (sum / n) * (sum / n)));
  if (deviation < 8)
    return fail(file, "is blank (brightness deviation " + std::to_string(deviation) + ")");
  if (colours.size() < 32)
    return fail(file, "has only " + std::to_string(colours.size()) + " colours");
  if (ring) {
    if (!havePrevious || previous.w != p.w || previous.h != p.h)
      return fail(file, "a ring picture needs the picture without the ring before it");
    constexpr Uint32 kRingGold = 0xFFC83DU;
    std::size_t gold = 0;
    for (std::size_t i = 0; i < p.px.size(); ++i) {
      if (distance(p.px[i], kRingGold) < 24 && distance(previous.px[i], kRingGold) >= 24) ++gold;
    }
    // The band is 3 px wide: round even a 40 px stepper it is some 500 pixels.
    if (gold < static_cast<std::size_t>(300 * scale * scale))
      return fail(file, "shows no focus ring that the picture before lacks (" +
                            std::to_string(gold) + " pixels of its gold)");
  } else if (havePrevious && previous.w == p.w && previous.h == p.h) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < p.px.size(); ++i) {
      if (distance(p.px[i], previous.px[i]) > 30) ++changed;
    }
    if (static_cast<double>(changed) < n * 0.01)
      return fail(file, "is the same picture as the one before it");
  }
  if (region && !checkRegion(file, p, scale, rx, ry, rw, rh)) return false;
  previous = std::move(p);
  havePrevious = true;
  std::printf("%s: ok\n", file.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: kelvane_shot_check FILE[:x,y,w,h|:ring] ...\n");
    return 2;
  }
  IMG_Init(IMG_INIT_PNG);
  Picture previous;
  bool havePrevious = false;
  bool ok = true;
  for (int i = 1; i < argc; ++i) ok = check(argv[i], previous, havePrevious) && ok;
  IMG_Quit();
  return ok ? 0 : 1;
}
