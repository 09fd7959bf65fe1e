/*
 * Writes mono float samples to disk in one of two formats. The WAV path builds the whole file in a
 * byte vector with the little-endian put helpers and writes it in one call. The Ogg path feeds the
 * samples in chunks to the Vorbis encoder, packs the resulting packets into an Ogg stream and
 * writes each page as it becomes ready. Both return false when the file cannot be opened or a
 * write falls short, and a partly written file is then left in place.
 */
#include "soundwriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// Lets a unique_ptr own the FILE, so every return below closes it.
struct FileCloser {
    void operator()(FILE* f) const
    {
        if (f) {
            std::fclose(f);
        }
    }
};
using File = std::unique_ptr<FILE, FileCloser>;

void put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Low half first, which together with put16 gives little-endian order: 0x12345678 becomes 78 56 34
// 12.
void put32(std::vector<uint8_t>& out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Copies exactly four characters without the terminating zero, which is why "fmt " carries a
// blank.
void putTag(std::vector<uint8_t>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

// Without flush, only pages that libogg considers full enough are written and the rest waits for
// more packets. With flush, everything held back goes out, even as a short page.
bool writePages(FILE* file, ogg_stream_state& stream, bool flush)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, page.header_len, file) != static_cast<size_t>(page.header_len) ||
            std::fwrite(page.body, 1, page.body_len, file) != static_cast<size_t>(page.body_len)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool writeWav(const std::string& path, const std::vector<float>& samples, int rate)
{
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts everything after the first 8 bytes of the 44-byte header: 100 samples give 200 data
    // bytes, 236 here and a file of 244 bytes.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<uint32_t>(rate));
    // Bytes per second, followed by bytes per sample frame and bits per sample; all three follow
    // from one 16-bit channel and must change together.
    put32(out, static_cast<uint32_t>(rate * 2));
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : samples) {
        // Clamping comes first because a value beyond 1 would not fit 16 bits. 0.5 gives 16384 and
        // -1 gives -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
    }
    File file(std::fopen(path.c_str(), "wb"));
    return file && std::fwrite(out.data(), 1, out.size(), file.get()) == out.size();
}

bool writeOgg(const std::string& path, const std::vector<float>& samples, int rate, float quality)
{
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
        // At this point only info has been set up, so it is all there is to clear.
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A fixed serial number keeps the output the same from build to build.
    ogg_stream_init(&stream, 0x5A52564F);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing ends the header pages here, since Vorbis wants the audio to begin on a fresh page.
    bool good = writePages(file.get(), stream, true);

    const size_t chunk = 1024;
    // The end of the samples takes an extra pass with count 0: 2500 samples go in as 1024, 1024,
    // 452 and 0. A failed write ends the loop early but still reaches the cleanup.
    for (size_t at = 0; good; at += chunk) {
        const size_t count = at < samples.size() ? std::min(chunk, samples.size() - at) : 0;
        if (count == 0) {
            // Zero samples tell the encoder that the input is over, so it releases its last blocks
            // and marks the end of the stream.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy_n(samples.begin() + static_cast<ptrdiff_t>(at), count, buffer[0]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        }
        // One chunk may complete no block or several, so the encoder is drained before it gets
        // more input.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                good = good && writePages(file.get(), stream, false);
            }
        }
        if (count == 0) {
            break;
        }
    }
    good = good && writePages(file.get(), stream, true);

    // The block refers to the dsp state and the dsp state to info, so they are cleared in the
    // reverse order of their setup.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return good;
}
