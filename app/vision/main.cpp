// SPDX-License-Identifier: MIT
// kelvane-vision: lays screenshots side by side at half size, each as it is or
// as a viewer with a colour-vision deficiency would see it, for the review
// pictures of the looks (docs/ui-review/looks/).
//
//   kelvane-vision OUT.png COLUMNS PICTURE[:SIMULATION] ...
//
// SIMULATION is protanopia, deuteranopia or tritanopia (platform/ColourVision:
// the linear-RGB matrices of Machado, Oliveira and Fernandes, 2009, at full
// severity); without one the picture is copied as it is. Pictures fill the
// grid row by row; every one must be 540 x 960.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/ColourVision.h"

namespace {

using kv::Color;
using kv::vision::Deficiency;

constexpr int kW = 540;
constexpr int kH = 960;

struct Cell {
  std::string file;
  std::optional<Deficiency> deficiency;
};

std::optional<Cell> parseCell(const std::string& arg) {
  Cell cell{arg, std::nullopt};
  const auto colon = arg.rfind(':');
  if (colon == std::string::npos) return cell;
  const std::string sim = arg.substr(colon + 1);
  cell.file = arg.substr(0, colon);
  for (Deficiency d : kv::vision::kDeficiencies) {
    if (kv::vision::name(d) == sim) cell.deficiency = d;
  }
  if (!cell.deficiency) return std::nullopt;
  return cell;
}

Color colourAt(const SDL_Surface* s, int x, int y) {
  const auto* row =
      static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
  Uint32 p = 0;
  std::memcpy(&p, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
  return Color::rgb(p & 0xFFFFFFU);
}

// Copies `cell` into `out` at (ox, oy), halved by averaging each 2 x 2 block.
bool draw(const Cell& cell, SDL_Surface* out, int ox, int oy) {
  SDL_Surface* loaded = IMG_Load(cell.file.c_str());
  if (loaded == nullptr) {
    std::cerr << "kelvane-vision: " << cell.file << ": " << IMG_GetError() << "\n";
    return false;
  }
  SDL_Surface* in = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (in == nullptr || in->w != kW || in->h != kH) {
    std::cerr << "kelvane-vision: " << cell.file << ": not a 540 x 960 picture\n";
    if (in != nullptr) SDL_FreeSurface(in);
    return false;
  }
  for (int y = 0; y < kH / 2; ++y) {
    auto* row = static_cast<Uint8*>(out->pixels) + static_cast<std::ptrdiff_t>(oy + y) * out->pitch;
    for (int x = 0; x < kW / 2; ++x) {
      float r = 0;
      float g = 0;
      float b = 0;
      for (int k = 0; k < 4; ++k) {
        Color c = colourAt(in, 2 * x + k % 2, 2 * y + k / 2);
        if (cell.deficiency) c = kv::vision::simulate(c, *cell.deficiency);
        r += c.r / 4;
        g += c.g / 4;
        b += c.b / 4;
      }
      const auto byte = [](double v) { return static_cast<Uint32>(std::lround(v * 255)); };
      const Uint32 p = 0xFF000000U | (byte(r) << 16U) | (byte(g) << 8U) | byte(b);
      std::memcpy(row + static_cast<std::ptrdiff_t>(ox + x) * 4, &p, 4);
    }
  }
  SDL_FreeSurface(in);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: kelvane-vision OUT.png COLUMNS PICTURE[:SIMULATION] ...\n";
    return 2;
  }
  const std::string outFile = argv[1];
  const int columns = std::atoi(argv[2]);
  std::vector<Cell> cells;
  for (int i = 3; i < argc; ++i) {
    auto cell = parseCell(argv[i]);
    if (!cell) {
      std::cerr << "kelvane-vision: " << argv[i]
                << ": the simulation is protanopia, deuteranopia or tritanopia\n";
      return 2;
    }
    cells.push_back(*cell);
  }
  if (columns < 1) {
    std::cerr << "kelvane-vision: COLUMNS is a whole number from 1\n";
    return 2;
  }
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, columns * kW / 2, rows * kH / 2, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  if (out == nullptr) return 1;
  SDL_FillRect(out, nullptr, 0xFF808080U);
  bool ok = true;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int col = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    ok = draw(cells[i], out, col * kW / 2, row * kH / 2) && ok;
  }
  ok = ok && IMG_SavePNG(out, outFile.c_str()) == 0;
  SDL_FreeSurface(out);
  return ok ? 0 : 1;
}
