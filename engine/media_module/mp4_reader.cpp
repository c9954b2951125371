/*
 * Turns the index of an MP4 file into a flat list of the samples of its first video track, each
 * with its place, size, times and key flag. Open walks down the nested boxes, Track picks the
 * video track, and SampleTable combines the separate tables; Read then fetches one sample's bytes.
 * Sizes and counts from the file are checked before memory is reserved or data is read by them.
 * The first failure leaves its reason in error_ and ends the opening.
 */
#include "engine/media_module/mp4_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace bm::media {
namespace {

// A table larger than these is no video this game plays, whatever the file says.
constexpr std::uint64_t kMaxTableBytes = 64ull << 20;
// About 9.7 hours at 30 frames a second.
constexpr std::uint64_t kMaxSamples = 1u << 20;
constexpr std::uint32_t kMaxSampleBytes = 64u << 20;

// Packs a four-letter name the way it reads from the file, so "moov" is 0x6D6F6F76 and types
// compare as integers. The casts to unsigned bytes keep a negative char from spreading its sign
// into the higher bytes.
std::uint32_t Type(const char (&name)[5]) {
    return std::uint32_t(std::uint8_t(name[0])) << 24 | std::uint32_t(std::uint8_t(name[1])) << 16 |
           std::uint32_t(std::uint8_t(name[2])) << 8 | std::uint32_t(std::uint8_t(name[3]));
}

// Big-endian fields of one box's bytes; a read past the end sets ok to false and gives 0.
struct Cursor {
    // Only a reference: the vector must outlive the cursor and stay unchanged while it is in use.
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;
    bool ok = true;

    // Reads up to 8 bytes: 00 00 02 58 gives 600. Once ok is false it stays false, so callers can
    // make several reads and check once at the end.
    std::uint64_t Take(int n) {
        if (!ok || bytes.size() - at < static_cast<std::size_t>(n) || at > bytes.size()) {
            ok = false;
            return 0;
        }
        std::uint64_t v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | bytes[at++];
        return v;
    }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Take(4)); }
    void Skip(std::size_t n) {
        if (!ok || bytes.size() - at < n) {
            ok = false;
            return;
        }
        at += n;
    }
    // Whether count entries of size bytes each are still there.
    bool Holds(std::uint64_t count, std::uint64_t size) const {
        // Dividing the rest avoids count * size, which could wrap for a huge count and pass the
        // test.
        return ok && count <= (bytes.size() - at) / size;
    }
};

}  // namespace

struct Mp4Reader::Box {
    std::uint32_t type = 0;
    std::uint64_t begin = 0;  // the payload, after the header
    // The first byte after the box; both offsets count from the start of the file.
    std::uint64_t end = 0;
};

Mp4Reader::~Mp4Reader() {
    if (file_) std::fclose(file_);
}

bool Mp4Reader::Fail(const std::string& why) {
    error_ = why;
    return false;
}

bool Mp4Reader::ReadAt(std::uint64_t offset, void* out, std::uint64_t size) {
    // The second test subtracts instead of adding, because offset + size could wrap around.
    if (offset > fileSize_ || size > fileSize_ - offset) return false;
    if (size == 0) return true;
    if (fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0) return false;
    return std::fread(out, 1, size, file_) == size;
}

// Appends the direct children of a range to out without entering them; callers descend by passing
// a child's range. Fewer than 8 bytes left at the end cannot hold a header and are ignored.
bool Mp4Reader::Boxes(std::uint64_t begin, std::uint64_t end, std::vector<Box>& out) {
    std::uint64_t at = begin;
    while (end - at >= 8) {
        std::uint8_t head[16];
        if (!ReadAt(at, head, 8)) return Fail("the file ends inside a box");
        std::uint64_t size = std::uint64_t(head[0]) << 24 | std::uint64_t(head[1]) << 16 |
                             std::uint64_t(head[2]) << 8 | head[3];
        std::uint32_t type = std::uint32_t(head[4]) << 24 | std::uint32_t(head[5]) << 16 |
                             std::uint32_t(head[6]) << 8 | head[7];
        std::uint64_t header = 8;
        // A size of 1 means that the real size follows as a 64-bit number, which makes the header
        // 16 bytes long.
        if (size == 1) {
            if (end - at < 16 || !ReadAt(at + 8, head + 8, 8)) return Fail("a box is cut short");
            size = 0;
            for (int i = 8; i < 16; ++i) size = size << 8 | head[i];
            header = 16;
        } else if (size == 0) {
            size = end - at;  // to the end of its parent
        }
        // A box at least as long as its header also guarantees that the loop moves forward; a size
        // of 2 to 7 ends here.
        if (size < header || size > end - at) return Fail("a box is larger than its parent");
        out.push_back({type, at + header, at + size});
        at += size;
    }
    return true;
}

// The limit is tested before the resize, so a false size in the file cannot reserve huge amounts
// of memory.
bool Mp4Reader::Payload(const Box& box, std::vector<std::uint8_t>& out, std::uint64_t limit) {
    std::uint64_t size = box.end - box.begin;
    if (size > limit) return Fail("a table is too large");
    out.resize(size);
    return ReadAt(box.begin, out.data(), size) || Fail("a table cannot be read");
}

bool Mp4Reader::Open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) return Fail("cannot open " + path);
    if (fseeko(file_, 0, SEEK_END) != 0) return Fail("cannot read " + path);
    off_t size = ftello(file_);
    // This also catches ftello's -1 for a failure.
    if (size <= 0) return Fail(path + " is empty");
    fileSize_ = static_cast<std::uint64_t>(size);
    std::vector<Box> top;
    if (!Boxes(0, fileSize_, top)) return false;
    for (const Box& moov : top) {
        if (moov.type != Type("moov")) continue;
        std::vector<Box> tracks;
        if (!Boxes(moov.begin, moov.end, tracks)) return false;
        for (const Box& trak : tracks) {
            if (trak.type != Type("trak")) continue;
            if (Track(trak)) return true;
            // Without an error the track was just not video, so the search goes on; with one, the
            // whole file is refused.
            if (!error_.empty()) return false;
        }
    }
    return Fail(path + " holds no H.264 video track");
}

// False with no error for a track that is not video.
bool Mp4Reader::Track(const Box& trak) {
    std::vector<Box> parts, media, info;
    if (!Boxes(trak.begin, trak.end, parts)) return false;
    // Gives the first box of that name or null. The pointers stay valid because each list is
    // complete before it is searched.
    auto find = [](const std::vector<Box>& boxes, const char(&name)[5]) -> const Box* {
        for (const Box& b : boxes)
            if (b.type == Type(name)) return &b;
        return nullptr;
    };
    const Box* mdia = find(parts, "mdia");
    if (!mdia || !Boxes(mdia->begin, mdia->end, media)) return false;
    const Box* hdlr = find(media, "hdlr");
    const Box* mdhd = find(media, "mdhd");
    const Box* minf = find(media, "minf");
    std::vector<std::uint8_t> bytes;
    if (!hdlr || !mdhd || !minf || !Payload(*hdlr, bytes, 4096)) return false;
    Cursor handler{bytes};
    // The handler type comes after 4 bytes of version and flags and 4 reserved bytes.
    handler.Skip(8);
    if (handler.U32() != Type("vide") || !handler.ok) return false;
    if (!Payload(*mdhd, bytes, 4096)) return false;
    Cursor header{bytes};
    int version = static_cast<int>(header.Take(1));
    // Version 1 stores the creation and change times as 64-bit numbers, 16 bytes together, older
    // ones as 8. The time scale, units per second, comes right after them.
    header.Skip(3 + (version == 1 ? 16 : 8));
    timeScale_ = header.U32();
    if (!header.ok || timeScale_ == 0) return Fail("the video track has no time scale");
    if (!Boxes(minf->begin, minf->end, info)) return false;
    const Box* stbl = find(info, "stbl");
    return stbl ? SampleTable(*stbl) : Fail("the video track has no sample table");
}

bool Mp4Reader::SampleTable(const Box& stbl) {
    std::vector<Box> tables;
    if (!Boxes(stbl.begin, stbl.end, tables)) return false;
    // A required table that is absent stays empty, so the first reads from it fail and produce
    // that table's message.
    std::vector<std::uint8_t> stsd, stts, ctts, stsc, stsz, stco, stss;
    bool longOffsets = false, haveCtts = false, haveStss = false;
    for (const Box& t : tables) {
        bool read = true;
        if (t.type == Type("stsd")) read = Payload(t, stsd, kMaxTableBytes);
        if (t.type == Type("stts")) read = Payload(t, stts, kMaxTableBytes);
        if (t.type == Type("ctts")) read = haveCtts = Payload(t, ctts, kMaxTableBytes);
        if (t.type == Type("stsc")) read = Payload(t, stsc, kMaxTableBytes);
        if (t.type == Type("stsz")) read = Payload(t, stsz, kMaxTableBytes);
        if (t.type == Type("stco")) read = Payload(t, stco, kMaxTableBytes);
        // Both kinds of offset table share one vector; longOffsets tells how wide its entries are.
        if (t.type == Type("co64")) read = longOffsets = Payload(t, stco, kMaxTableBytes);
        if (t.type == Type("stss")) read = haveStss = Payload(t, stss, kMaxTableBytes);
        if (!read) return false;
    }

    // The first sample description: an AVC picture with its decoder configuration.
    Cursor d{stsd};
    d.Skip(8);  // version, flags, entry count
    // The entry's size includes its own 8 bytes of size and format, hence the - 8 further down.
    std::uint64_t entrySize = d.U32();
    std::uint32_t format = d.U32();
    if (!d.ok || (format != Type("avc1") && format != Type("avc3")))
        return Fail("the video is not H.264");
    // A picture description has 78 fixed bytes before its child boxes: 24 skipped, 2 each for
    // width and height, and 50 skipped.
    if (entrySize < 8 + 78 || entrySize - 8 > stsd.size() - d.at)
        return Fail("the video's description is cut short");
    std::size_t entryEnd = d.at + (entrySize - 8);
    d.Skip(24);
    width_ = static_cast<int>(d.Take(2));
    height_ = static_cast<int>(d.Take(2));
    d.Skip(50);
    while (d.ok && entryEnd - d.at >= 8) {
        std::uint64_t size = d.U32();
        std::uint32_t type = d.U32();
        if (size < 8 || size - 8 > entryEnd - d.at) break;
        if (type == Type("avcC")) {
            // Keeps the payload without the box header.
            avcC_.assign(stsd.begin() + static_cast<long>(d.at),
                         stsd.begin() + static_cast<long>(d.at + size - 8));
            break;
        }
        d.Skip(size - 8);
    }
    if (avcC_.empty()) return Fail("the video has no decoder configuration");
    if (width_ <= 0 || height_ <= 0) return Fail("the video has no picture size");

    // Sizes, then chunks, give each sample's place in the file.
    Cursor z{stsz};
    z.Skip(4);
    // A size other than 0 holds for all samples, and then no list of sizes follows.
    std::uint32_t fixedSize = z.U32();
    std::uint64_t count = z.U32();
    if (!z.ok || count == 0 || count > kMaxSamples) return Fail("the video has no samples");
    if (fixedSize == 0 && !z.Holds(count, 4)) return Fail("the sample sizes are cut short");
    samples_.resize(count);
    for (Sample& s : samples_) s.size = fixedSize ? fixedSize : z.U32();

    Cursor o{stco};
    o.Skip(4);
    std::uint64_t chunks = o.U32();
    int offsetBytes = longOffsets ? 8 : 4;
    if (!o.Holds(chunks, offsetBytes)) return Fail("the chunk offsets are cut short");
    // Holds has already shown that the table has this many entries, which bounds the memory
    // reserved here.
    std::vector<std::uint64_t> chunkOffsets(chunks);
    for (auto& offset : chunkOffsets) offset = o.Take(offsetBytes);

    Cursor c{stsc};
    c.Skip(4);
    std::uint64_t runs = c.U32();
    if (!c.Holds(runs, 12)) return Fail("the chunk table is cut short");
    std::vector<std::array<std::uint32_t, 2>> run(runs);  // first chunk (from 1), samples in it
    for (auto& r : run) {
        r[0] = c.U32();
        r[1] = c.U32();
        c.Skip(4);
    }
    std::uint64_t next = 0;
    for (std::size_t i = 0; i < run.size() && next < count; ++i) {
        // A run holds until the first chunk of the next one, the last run until the final chunk.
        // With 4 chunks, the runs (1, 3) and (3, 1) put 3 samples each in chunks 1 and 2 and one
        // each in 3 and 4, 8 in all.
        std::uint64_t first = run[i][0], last = i + 1 < run.size() ? run[i + 1][0] : chunks + 1;
        // Chunk numbers start at 1 and index chunkOffsets below, so a number out of range or going
        // backwards must stop here.
        if (first < 1 || first > chunks || last < first || last > chunks + 1)
            return Fail("the chunk table is out of order");
        for (std::uint64_t chunk = first; chunk < last && next < count; ++chunk) {
            std::uint64_t offset = chunkOffsets[chunk - 1];
            for (std::uint32_t k = 0; k < run[i][1] && next < count; ++k, ++next) {
                Sample& s = samples_[next];
                // Each sample is checked here once, so Read can later reserve its size and seek to
                // it without further tests.
                if (s.size > kMaxSampleBytes || offset > fileSize_ || s.size > fileSize_ - offset)
                    return Fail("a sample lies outside the file");
                s.offset = offset;
                // Samples of a chunk lie back to back: at offset 1000, sizes 200 and 50 give
                // places 1000 and 1200.
                offset += s.size;
            }
        }
    }
    if (next < count) return Fail("the chunk table places too few samples");

    // Durations give decoding times; composition offsets move them to when they show.
    Cursor t{stts};
    t.Skip(4);
    std::uint64_t entries = t.U32();
    if (!t.Holds(entries, 8)) return Fail("the sample times are cut short");
    next = 0;
    std::int64_t time = 0;
    // Entries are run lengths: (2, 1001) and (1, 500) give the decoding times 0, 1001 and 2002.
    // Stopping at count keeps an oversized run from writing past the samples.
    for (std::uint64_t e = 0; e < entries && next < count; ++e) {
        std::uint32_t n = t.U32(), delta = t.U32();
        for (std::uint32_t k = 0; k < n && next < count; ++k, ++next) {
            samples_[next].decodeTime = time;
            durations_.push_back(delta);
            time += delta;
        }
    }
    if (next < count) return Fail("the sample times cover too few samples");
    if (haveCtts) {
        Cursor p{ctts};
        p.Skip(4);
        entries = p.U32();
        if (!p.Holds(entries, 8)) return Fail("the composition offsets are cut short");
        next = 0;
        for (std::uint64_t e = 0; e < entries && next < count; ++e) {
            std::uint32_t n = p.U32();
            // Read as signed, since offsets may be negative: 0xFFFFFFFF is -1.
            auto offset = static_cast<std::int32_t>(p.U32());
            for (std::uint32_t k = 0; k < n && next < count; ++k, ++next)
                samples_[next].presentTime = offset;
        }
    }
    // The earliest picture is moved to time 0. Decoding times 0, 100, 200 with offsets 100, 200, 0
    // show at 100, 300, 200, which become 0, 200, 100.
    std::int64_t first = std::numeric_limits<std::int64_t>::max();
    for (Sample& s : samples_) {
        s.presentTime += s.decodeTime;
        first = std::min(first, s.presentTime);
    }
    for (Sample& s : samples_) s.presentTime -= first;

    // In MP4 a missing key frame table means that every sample can be decoded on its own.
    if (!haveStss) {
        for (Sample& s : samples_) s.key = true;
    } else {
        Cursor k{stss};
        k.Skip(4);
        entries = k.U32();
        if (!k.Holds(entries, 4)) return Fail("the key frame table is cut short");
        for (std::uint64_t e = 0; e < entries; ++e) {
            std::uint64_t number = k.U32();
            // Sample numbers count from 1; those outside the list are passed over.
            if (number >= 1 && number <= count) samples_[number - 1].key = true;
        }
    }
    return true;
}

// Equal durations give the exact rate, such as 90000 / 3000 = 30. Uneven ones give the average: at
// a time scale of 600, durations of 20, 20 and 40 make 3 * 600 / 80 = 22.5. 0 means unknown.
double Mp4Reader::frameRate() const {
    if (durations_.empty()) return 0;
    bool even = std::all_of(durations_.begin(), durations_.end(),
                            [&](std::uint32_t d) { return d == durations_.front(); });
    if (even && durations_.front() > 0) return double(timeScale_) / durations_.front();
    double total = 0;
    for (std::uint32_t d : durations_) total += d;
    return total > 0 ? durations_.size() * double(timeScale_) / total : 0;
}

// Replaces what out held; reusing one vector saves allocations. False means the bytes could not be
// read in full, and out is then not to be used.
bool Mp4Reader::Read(const Sample& sample, std::vector<std::uint8_t>& out) {
    out.resize(sample.size);
    return ReadAt(sample.offset, out.data(), sample.size);
}

}  // namespace bm::media
