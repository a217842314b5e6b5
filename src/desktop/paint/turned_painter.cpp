// The turned painter: a turned picture, smoothed and faded, laid over the frame's pixels two or
// four at a time.
#include "desktop/paint/turned_painter.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace desktop {
namespace {

using namespace engine;

constexpr Uint32 kOpaqueBlack = 0xff000000;

// Asked while the program starts, before the processor's features may have been looked up.
const bool hasWideVectors = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();
bool isFourAtATime = hasWideVectors;

// A turned picture, smoothed, faded by its opacity and laid over the frame's pixels inside the
// rectangle. pixman takes several passes over each pixel for this; particles are turned pictures,
// and there are many of them.
class TurnedPainter {
 public:
  // Fixed point, 16 bits after the point.
  static constexpr int kPoint = 16;

  // The texels are the bitmap's framed ones, so that the four around any point that takes some
  // of the picture are all there.
  TurnedPainter(const Stamp& stamp, const Bitmap& bitmap, const Transform& back)
      : texels_(bitmap.framed().data()),
        size_{bitmap.size().width + 2, bitmap.size().height + 2},
        opacity_(_mm_set1_epi16(static_cast<short>(stamp.opacity + (stamp.opacity >> 7)))) {
    // Each pixel takes the texels around the point that its middle comes from, so that it
    // depends on nothing but its own place.
    const auto fixedPoint = [](double value) { return std::llround(value * (1 << kPoint)); };
    const Vec2 corner = back({0.5f, 0.5f});
    u_ = {fixedPoint(corner.x + 0.5), fixedPoint(back.xAxis.x), fixedPoint(back.yAxis.x)};
    v_ = {fixedPoint(corner.y + 0.5), fixedPoint(back.xAxis.y), fixedPoint(back.yAxis.y)};
    constexpr long long kMostStep = (1LL << 31) / 4;
    isIndexable_ = size_.width < 0x8000 && size_.height < 0x8000 &&
                   std::abs(u_.perColumn) < kMostStep && std::abs(v_.perColumn) < kMostStep;
  }

  void paint(Uint32* frame, int pitch, const SDL_Rect& rect) const {
    if (isIndexable_ && isFourAtATime) return paintFours(frame, pitch, rect);
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
      const long long u = u_.at + u_.perRow * y + u_.perColumn * rect.x;
      const long long v = v_.at + v_.perRow * y + v_.perColumn * rect.x;
      // Elsewhere all four texels lie in the frame around the picture, which shows nothing.
      const Span shows = spanWithin(u, v, rect.w, 0, size_.width - 1, 0, size_.height - 1);
      paintWithin(frame + static_cast<long>(y) * pitch + rect.x, u, v, shows.first, shows.last);
    }
  }

 private:
  struct Axis {
    long long at;  // At the frame's first pixel.
    long long perColumn;
    long long perRow;
  };
  // Pixels of a row, from its first.
  struct Span {
    long long first;
    long long last;  // Past the end.
  };

  static long long floorDivision(long long dividend, long long divisor) {
    const long long quotient = dividend / divisor;
    return quotient - (dividend % divisor != 0 && dividend < 0);
  }

  // The pixels k of a row of that many at which at + step * k lies in [low, high).
  static Span stepsWithin(long long at, long long step, int pixels, long long low, long long high) {
    if (step == 0) return low <= at && at < high ? Span{0, pixels} : Span{0, 0};
    if (step > 0) {
      return {-floorDivision(at - low, step), -floorDivision(at - high, step)};
    }
    return {floorDivision(at - high, -step) + 1, floorDivision(at - low, -step) + 1};
  }

  // The pixels of a row whose texel, the top left of the four that it takes, lies in those
  // columns and rows.
  Span spanWithin(long long u, long long v, int pixels, int left, int right, int top,
                  int bottom) const {
    const auto at = [](int texel) { return static_cast<long long>(texel) << kPoint; };
    const Span across = stepsWithin(u, u_.perColumn, pixels, at(left), at(right));
    const Span down = stepsWithin(v, v_.perColumn, pixels, at(top), at(bottom));
    const long long first = std::max({0LL, across.first, down.first});
    const long long last = std::min({static_cast<long long>(pixels), across.last, down.last});
    return {first, std::max(first, last)};
  }

  void paintSingly(Uint32* line, long long u, long long v, long long first, long long last) const {
    u += u_.perColumn * first;
    v += v_.perColumn * first;
    for (long long x = first; x < last; ++x, u += u_.perColumn, v += v_.perColumn) {
      line[x] = over(sample(static_cast<int>(u >> kPoint), static_cast<int>(v >> kPoint),
                            static_cast<int>(u >> (kPoint - 8) & 255),
                            static_cast<int>(v >> (kPoint - 8) & 255)),
                     line[x]);
    }
  }

  void paintWithin(Uint32* line, long long u, long long v, long long first, long long last) const {
    paintSingly(line, u, v, layPairs(line, u, v, first, last), last);
  }

  // Two pixels at a time, each channel of both in 16 bits, as sample() and over() work them.
  // Returns the first pixel left.
  long long layPairs(Uint32* line, long long u, long long v, long long first,
                     long long last) const {
    const long long du = u_.perColumn;
    const long long dv = v_.perColumn;
    u += du * first;
    v += dv * first;
    long long x = first;
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(256);
    for (; x + 1 < last; x += 2, u += 2 * du, v += 2 * dv) {
      const long long u2 = u + du;
      const long long v2 = v + dv;
      const Uint32* a = texels_ + (v >> kPoint) * size_.width + (u >> kPoint);
      const Uint32* b = texels_ + (v2 >> kPoint) * size_.width + (u2 >> kPoint);
      const auto load = [](const Uint32* pixels) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels));
      };
      const __m128i upper = _mm_unpacklo_epi32(load(a), load(b));
      const __m128i lower = _mm_unpacklo_epi32(load(a + size_.width), load(b + size_.width));
      const auto fraction = [](long long at) { return static_cast<int>(at >> (kPoint - 8) & 255); };
      const __m128i fractions = _mm_packs_epi32(
          _mm_setr_epi32(fraction(u), fraction(u2), fraction(v), fraction(v2)), zero);
      const __m128i doubled = _mm_unpacklo_epi16(fractions, fractions);
      const __m128i across = _mm_unpacklo_epi32(doubled, doubled);
      const __m128i down = _mm_unpackhi_epi32(doubled, doubled);
      const __m128i up = _mm_sub_epi16(full, down);
      const auto between = [&](__m128i top, __m128i bottom) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(top, up), _mm_mullo_epi16(bottom, down)), 8);
      };
      const __m128i left = between(_mm_unpacklo_epi8(upper, zero), _mm_unpacklo_epi8(lower, zero));
      const __m128i right = between(_mm_unpackhi_epi8(upper, zero), _mm_unpackhi_epi8(lower, zero));
      const __m128i texel =
          _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(left, _mm_sub_epi16(full, across)),
                                       _mm_mullo_epi16(right, across)),
                         8);
      const __m128i source = _mm_srli_epi16(_mm_mullo_epi16(texel, opacity_), 8);
      const __m128i alpha = _mm_shufflehi_epi16(
          _mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
      const __m128i kept = _mm_sub_epi16(full, _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7)));
      auto* pixels = reinterpret_cast<__m128i*>(line + x);
      const __m128i ground = _mm_unpacklo_epi8(_mm_loadl_epi64(pixels), zero);
      const __m128i sum = _mm_add_epi16(source, _mm_srli_epi16(_mm_mullo_epi16(ground, kept), 8));
      _mm_storel_epi64(pixels,
                       _mm_or_si128(_mm_packus_epi16(sum, sum), _mm_set1_epi32(kOpaqueBlack)));
    }
    return x;
  }

  // What laying four pixels at a time takes, the same for every row.
  struct Fours {
    __m128i offsetsU;  // Of each pixel's place from the first's.
    __m128i offsetsV;
    __m128i stepU;
    __m128i stepV;
    // A texel's index from its row in the upper 16 bits and its column in the lower.
    __m128i toIndex;
    __m256i weights;  // Picks each pixel's weight for its four channels from its place.
    __m256i alphas;   // Picks each pixel's alpha for its four channels.
  };

  // As paint(), four pixels at a time in 256-bit vectors, to the same pixels. Each place is worked
  // out in 32 bits, which within the span holds a texel's, whole part and fraction.
  __attribute__((target("avx2"))) void paintFours(Uint32* frame, int pitch,
                                                  const SDL_Rect& rect) const {
    const long long du = u_.perColumn;
    const long long dv = v_.perColumn;
    const Fours fours{
        .offsetsU = _mm_setr_epi32(0, static_cast<int>(du), static_cast<int>(2 * du),
                                   static_cast<int>(3 * du)),
        .offsetsV = _mm_setr_epi32(0, static_cast<int>(dv), static_cast<int>(2 * dv),
                                   static_cast<int>(3 * dv)),
        .stepU = _mm_set1_epi32(static_cast<int>(4 * du)),
        .stepV = _mm_set1_epi32(static_cast<int>(4 * dv)),
        .toIndex = _mm_set1_epi32(size_.width << 16 | 1),
        .weights = _mm256_setr_epi8(1, -128, 1, -128, 1, -128, 1, -128, 5, -128, 5, -128, 5, -128,
                                    5, -128, 9, -128, 9, -128, 9, -128, 9, -128, 13, -128, 13, -128,
                                    13, -128, 13, -128),
        .alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6,
                                   7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15)};
    const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3);
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
      const long long u = u_.at + u_.perRow * y + u_.perColumn * rect.x;
      const long long v = v_.at + v_.perRow * y + v_.perColumn * rect.x;
      const Span shows = spanWithin(u, v, rect.w, 0, size_.width - 1, 0, size_.height - 1);
      Uint32* line = frame + static_cast<long>(y) * pitch + rect.x;
      __m128i us =
          _mm_add_epi32(_mm_set1_epi32(static_cast<int>(u + du * shows.first)), fours.offsetsU);
      __m128i vs =
          _mm_add_epi32(_mm_set1_epi32(static_cast<int>(v + dv * shows.first)), fours.offsetsV);
      long long x = shows.first;
      for (; x + 4 <= shows.last; x += 4) {
        layFour(line + x, us, vs, fours, _mm_set1_epi32(-1));
        us = _mm_add_epi32(us, fours.stepU);
        vs = _mm_add_epi32(vs, fours.stepV);
      }
      // The last few by way of a copy, so that no pixel beyond them is touched.
      if (const auto few = static_cast<int>(shows.last - x); few > 0) {
        alignas(16) Uint32 pixels[4]{};
        for (int i = 0; i < few; ++i) pixels[i] = line[x + i];
        layFour(pixels, us, vs, fours, _mm_cmpgt_epi32(_mm_set1_epi32(few), lanes));
        for (int i = 0; i < few; ++i) line[x + i] = pixels[i];
      }
    }
  }

  // Four pixels from their places on the bitmap. A lane that is off gives a pixel of no use.
  __attribute__((target("avx2"), always_inline)) void layFour(Uint32* pixels, __m128i us,
                                                              __m128i vs, const Fours& fours,
                                                              __m128i isOn) const {
    // A lane that is off takes the first texels, which are there.
    const __m128i texel = _mm_blend_epi16(_mm_srli_epi32(us, kPoint), vs, 0xaa);
    const __m128i at = _mm_and_si128(_mm_madd_epi16(texel, fours.toIndex), isOn);
    const auto firstTwo = static_cast<unsigned long long>(_mm_cvtsi128_si64(at));
    const auto lastTwo = static_cast<unsigned long long>(_mm_extract_epi64(at, 1));
    const Uint32* a = texels_ + (firstTwo & 0xffffffff);
    const Uint32* b = texels_ + (firstTwo >> 32);
    const Uint32* c = texels_ + (lastTwo & 0xffffffff);
    const Uint32* d = texels_ + (lastTwo >> 32);
    // Per half: the top left texels of two pixels, then their top right ones.
    const __m256i upper =
        _mm256_setr_m128i(_mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                                             _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b))),
                          _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(c)),
                                             _mm_loadl_epi64(reinterpret_cast<const __m128i*>(d))));
    const __m256i lower = _mm256_setr_m128i(
        _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a + size_.width)),
                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + size_.width))),
        _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(c + size_.width)),
                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(d + size_.width))));
    // Each pixel's weight, the second byte of its place, in all four of its channels.
    const __m256i across = _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(us), fours.weights);
    const __m256i down = _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(vs), fours.weights);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(256);
    const __m256i up = _mm256_sub_epi16(full, down);
    const __m256i left = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(upper, zero), up),
                         _mm256_mullo_epi16(_mm256_unpacklo_epi8(lower, zero), down)),
        8);
    const __m256i right = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(upper, zero), up),
                         _mm256_mullo_epi16(_mm256_unpackhi_epi8(lower, zero), down)),
        8);
    const __m256i smoothed =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(left, _mm256_sub_epi16(full, across)),
                                           _mm256_mullo_epi16(right, across)),
                          8);
    const __m256i source =
        _mm256_srli_epi16(_mm256_mullo_epi16(smoothed, _mm256_broadcastsi128_si256(opacity_)), 8);
    const __m256i alpha = _mm256_shuffle_epi8(source, fours.alphas);
    const __m256i kept =
        _mm256_sub_epi16(full, _mm256_add_epi16(alpha, _mm256_srli_epi16(alpha, 7)));
    auto* frame = reinterpret_cast<__m128i*>(pixels);
    const __m256i ground = _mm256_cvtepu8_epi16(_mm_loadu_si128(frame));
    const __m256i sum =
        _mm256_add_epi16(source, _mm256_srli_epi16(_mm256_mullo_epi16(ground, kept), 8));
    const __m128i packed =
        _mm_packus_epi16(_mm256_castsi256_si128(sum), _mm256_extracti128_si256(sum, 1));
    _mm_storeu_si128(frame, _mm_or_si128(packed, _mm_set1_epi32(kOpaqueBlack)));
  }

  // Two texels side by side, each channel in 16 bits.
  __m128i pair(int column, int row) const {
    const Uint32* first = texels_ + static_cast<long>(row) * size_.width + column;
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first)),
                             _mm_setzero_si128());
  }

  // Weights out of 256.
  __m128i sample(int column, int row, int across, int down) const {
    const __m128i upper =
        _mm_mullo_epi16(pair(column, row), _mm_set1_epi16(static_cast<short>(256 - down)));
    const __m128i lower =
        _mm_mullo_epi16(pair(column, row + 1), _mm_set1_epi16(static_cast<short>(down)));
    const __m128i between = _mm_srli_epi16(_mm_add_epi16(upper, lower), 8);
    const auto left = static_cast<short>(256 - across);
    const auto right = static_cast<short>(across);
    const __m128i weighed =
        _mm_mullo_epi16(between, _mm_set_epi16(right, right, right, right, left, left, left, left));
    const __m128i texel = _mm_srli_epi16(_mm_add_epi16(weighed, _mm_srli_si128(weighed, 8)), 8);
    return _mm_srli_epi16(_mm_mullo_epi16(texel, opacity_), 8);
  }

  static Uint32 over(__m128i source, Uint32 pixel) {
    const __m128i alpha = _mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i left =
        _mm_sub_epi16(_mm_set1_epi16(256), _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7)));
    const __m128i ground =
        _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), _mm_setzero_si128());
    const __m128i sum = _mm_add_epi16(source, _mm_srli_epi16(_mm_mullo_epi16(ground, left), 8));
    return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum))) | kOpaqueBlack;
  }

  const Uint32* texels_;
  PixelSize size_;
  // Texels' rows and columns fit 16 bits, and four pixels' steps 32.
  bool isIndexable_ = false;
  __m128i opacity_;
  Axis u_{};
  Axis v_{};
};

}  // namespace

bool layFourAtATime(bool on) {
  isFourAtATime = on && hasWideVectors;
  return isFourAtATime;
}

void paintTurned(const Stamp& stamp, const Bitmap& bitmap, const Transform& back, FramePixels frame,
                 std::span<const SDL_Rect> pieces, const SDL_Rect& area) {
  const TurnedPainter painter(stamp, bitmap, back);
  for (const SDL_Rect& piece : pieces) {
    if (SDL_Rect rect{}; SDL_IntersectRect(&piece, &area, &rect)) {
      painter.paint(frame.pixels, frame.pitch, rect);
    }
  }
}

}  // namespace desktop
