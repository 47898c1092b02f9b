/*
 * Writes RGBA pixels as a PNG, compressing on up to four threads. WritePng splits the rows into
 * bands, Deflate packs each into its own Band, and once the threads have joined the pieces go in
 * order into one IDAT chunk with their checksums combined. The file is opened only after all bands
 * have succeeded, so a compression failure leaves an existing file as it was.
 */
#include "engine/backend/PngFile.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace eng {

namespace {

using Bytes = std::span<const uint8_t>;

// A run of rows deflated on its own: every band but the last ends on a byte boundary with no
// final block (a sync flush), so the bands concatenate into one deflate stream.
struct Band {
  int first = 0, last = 0;  // rows [first, last)
  bool final = false;
  std::vector<uint8_t> bytes;
  uLong adler = 1;  // Adler-32 of the band's filtered rows
  uLong length = 0;
  // Stays false unless Deflate reaches its end, so an early return counts as failure.
  bool ok = false;
};

// Runs on helper threads, where an escaping exception would end the program, so failure is
// reported through band.ok.
void Deflate(const uint8_t* rgba, int width, int pitch, Band& band) noexcept {
  z_stream z{};
  // Negative window bits select raw deflate; WritePng adds the zlib header and trailer once for
  // the joined stream.
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  try {
    const size_t rowBytes = static_cast<size_t>(width) * 4 + 1;
    std::vector<uint8_t> row(rowBytes, 0);  // byte 0: filter type "none"
    // The output is sized once and not grown; running out of room is turned into an error in the
    // loop.
    band.bytes.resize(deflateBound(&z, static_cast<uLong>(rowBytes * static_cast<size_t>(band.last - band.first))) + 64);
    z.next_out = band.bytes.data();
    z.avail_out = static_cast<uInt>(band.bytes.size());
    int status = Z_OK;
    for (int y = band.first; y < band.last && status == Z_OK; ++y) {
      std::memcpy(row.data() + 1, rgba + static_cast<ptrdiff_t>(y) * pitch, rowBytes - 1);
      // The checksum covers the filter byte too, because zlib's Adler-32 is taken over all the
      // uncompressed data.
      band.adler = adler32(band.adler, row.data(), static_cast<uInt>(rowBytes));
      band.length += static_cast<uLong>(rowBytes);
      z.next_in = row.data();
      z.avail_in = static_cast<uInt>(rowBytes);
      // With rows [0, 480), rows 0 to 478 are fed without a flush and row 479 ends the band.
      const int flush = y + 1 < band.last ? Z_NO_FLUSH : band.final ? Z_FINISH : Z_SYNC_FLUSH;
      status = deflate(&z, flush);
      if (z.avail_in != 0) status = Z_BUF_ERROR;  // the output ran out
    }
    band.ok = band.final ? status == Z_STREAM_END : status == Z_OK;
    band.bytes.resize(band.bytes.size() - z.avail_out);
  } catch (...) {
    band.ok = false;
  }
  deflateEnd(&z);
}

// Stores big-endian, as PNG requires: 1080 becomes 00 00 04 38.
void Put32(uint8_t* out, uint32_t v) {
  out[0] = static_cast<uint8_t>(v >> 24), out[1] = static_cast<uint8_t>(v >> 16);
  out[2] = static_cast<uint8_t>(v >> 8), out[3] = static_cast<uint8_t>(v);
}

// Writes length, type, data and CRC. The length counts the data alone, while the CRC covers type
// and data. Stream errors are not raised here; they stay set on `out` until WritePng checks it
// after closing.
void WriteChunk(std::ofstream& out, const char (&type)[5], std::span<const Bytes> parts, const std::string& file) {
  size_t length = 0;
  for (Bytes p : parts) length += p.size();
  if (length > 0x7fffffff) throw std::runtime_error("cannot write " + file + ": image too large");
  uint8_t head[8];
  Put32(head, static_cast<uint32_t>(length));
  std::memcpy(head + 4, type, 4);
  uLong crc = crc32(0, head + 4, 4);
  out.write(reinterpret_cast<const char*>(head), 8);
  for (Bytes p : parts) {
    crc = crc32(crc, p.data(), static_cast<uInt>(p.size()));
    out.write(reinterpret_cast<const char*>(p.data()), static_cast<std::streamsize>(p.size()));
  }
  uint8_t tail[4];
  Put32(tail, static_cast<uint32_t>(crc));
  out.write(reinterpret_cast<const char*>(tail), 4);
}

}  // namespace

void WritePng(const std::filesystem::path& file, const uint8_t* rgba, int width, int height, int pitch) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a PNG needs at least one pixel");
  // hardware_concurrency may return 0, which the clamp lifts to 1; the cap at `height` gives each
  // band at least one row.
  const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(4, height));
  std::vector<Band> bands(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Neighbouring bands share a bound, so no row is lost or repeated: 10 rows in 4 bands split at
    // 0, 2, 5, 7 and 10.
    bands[i].first = height * i / count;
    bands[i].last = height * (i + 1) / count;
    bands[i].final = i + 1 == count;
  }
  {
    // Leaving this scope joins the threads, so the bands are complete before they are read below.
    std::vector<std::jthread> helpers;
    for (int i = 1; i < count; ++i) helpers.emplace_back([&, i] { Deflate(rgba, width, pitch, bands[i]); });
    Deflate(rgba, width, pitch, bands[0]);
  }
  uLong adler = bands[0].adler;
  for (const Band& b : bands) {
    if (!b.ok) throw std::runtime_error("cannot write " + file.string() + ": compression failed");
    // Combining depends on order and needs the byte length of the band being appended.
    if (&b != &bands[0]) adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.length));
  }

  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  out.write(reinterpret_cast<const char*>(kSignature), 8);
  uint8_t header[13] = {};
  Put32(header, static_cast<uint32_t>(width));
  Put32(header + 4, static_cast<uint32_t>(height));
  header[8] = 8;  // bits per channel
  header[9] = 6;  // colour type: RGBA
  const Bytes ihdr[] = {header};
  WriteChunk(out, "IHDR", ihdr, file.string());
  // One IDAT: the zlib header, the bands in order, the Adler-32 of all filtered rows.
  static constexpr uint8_t kZlibHeader[2] = {0x78, 0x01};  // deflate, 32 KiB window, fastest
  uint8_t trailer[4];
  Put32(trailer, static_cast<uint32_t>(adler));
  // These are views, so the bands and the trailer must stay alive until the chunk is written.
  std::vector<Bytes> idat{kZlibHeader};
  for (const Band& b : bands) idat.emplace_back(b.bytes);
  idat.emplace_back(trailer);
  WriteChunk(out, "IDAT", idat, file.string());
  WriteChunk(out, "IEND", {}, file.string());
  out.close();
  // Closing flushes the stream, so this also catches a write that failed late, such as on a full
  // disk.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace eng
