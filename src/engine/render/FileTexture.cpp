#include "base/time/LaunchSteps.h"
#include "engine/render/Gl.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureParts.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <png.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include <stdexcept>

namespace render {

namespace {

/// Where a source texel (or row) falls among the kept ones: each covers an interval of 1/step kept texels, so it
/// falls into at most two of them; its share of the first is what the interval holds of it, the rest goes to the
/// next.
struct Share {
    int first;
    float firstPart;
};

std::vector<Share> Shares(int from, int to) {
    std::vector<Share> result(static_cast<std::size_t>(from));
    double step = static_cast<double>(from) / to;
    for (int i = 0; i < from; ++i) {
        int first = static_cast<int>(i / step);
        double boundary = (first + 1) * step;
        result[static_cast<std::size_t>(i)] = {first, static_cast<float>(std::min(1.0, boundary - i))};
    }
    return result;
}

/// Source rows [first, end) of an image `width` texels wide, the first of them at `pixels`: the whole image, or
/// the part of a file read so far that a band of kept rows needs.
struct SourceRows {
    const std::uint8_t* pixels;
    int width;
    int first, end;
};

/// The first source row that gives to kept row `top`, which may start in the row above it, and the end of those
/// that give to the kept rows before `bottom`.
std::pair<int, int> SourceRowsOf(const std::vector<Share>& down, int top, int bottom) {
    int height = static_cast<int>(down.size());
    int first = 0;
    while (first < height && down[static_cast<std::size_t>(first)].first + 1 < top)
        ++first;
    int end = first;
    while (end < height && down[static_cast<std::size_t>(end)].first < bottom)
        ++end;
    return {first, end};
}

/// The kept rows [top, bottom) of a shrink: each reads only the source rows that fall into them, so that bands of
/// rows can be made at once on several threads, and a file can be shrunk as it is read.
void ShrinkRows(const SourceRows& image, FileRegion r, const std::vector<Share>& across, const std::vector<Share>& down,
                int top, int bottom, Image& out) {
    std::size_t rowFloats = static_cast<std::size_t>(r.keptWidth) * 4;
    std::vector<float> row(rowFloats), current(rowFloats, 0), next(rowFloats, 0);
    float area = static_cast<float>(r.width) / static_cast<float>(r.keptWidth) * static_cast<float>(r.height) /
                 static_cast<float>(r.keptHeight);
    // Rounds half away from zero, as std::lround does, without its call into the maths library (which keeps errno
    // and so is never inlined): for a value a byte can take, adding the half in double is exact.
    auto byte = [](float v) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is clamped to [0, 255] and a float's half is exact
        return static_cast<std::uint8_t>(static_cast<double>(std::clamp(v, 0.0f, 255.0f)) + 0.5);
    };
    // `current` gathers kept row outY, `next` the one below it.
    auto finish = [&](int y) {
        if (y >= top) {
            std::uint8_t* target = out.pixels.data() + static_cast<std::size_t>(y) * rowFloats;
            for (std::size_t i = 0; i < rowFloats; i += 4) {
                float alpha = current[i + 3];
                for (int c = 0; c < 3; ++c)
                    target[i + c] = alpha > 0 ? byte(current[i + c] * 255 / alpha) : 0;
                target[i + 3] = byte(alpha / area);
            }
        }
        std::swap(current, next);
        std::fill(next.begin(), next.end(), 0.0f);
    };
    int firstRow = SourceRowsOf(down, top, bottom).first;
    int outY = firstRow < r.height ? down[static_cast<std::size_t>(firstRow)].first : top;
    for (int y = firstRow; y < r.height; ++y) {
        const Share& s = down[static_cast<std::size_t>(y)];
        if (s.first >= bottom) break;
        std::fill(row.begin(), row.end(), 0.0f);
        const std::uint8_t* source = image.pixels + static_cast<std::size_t>(y - image.first) * image.width * 4;
        for (int x = 0; x < r.width; ++x, source += 4) {
            if (source[3] == 0) continue;
            float alpha = source[3], a = alpha / 255.0f;
            float texel[4] = {static_cast<float>(source[0]) * a, static_cast<float>(source[1]) * a,
                              static_cast<float>(source[2]) * a, alpha};
            const Share& t = across[static_cast<std::size_t>(x)];
            float* first = &row[static_cast<std::size_t>(t.first) * 4];
            for (int c = 0; c < 4; ++c)
                first[c] += texel[c] * t.firstPart;
            if (t.firstPart < 1 && t.first + 1 < r.keptWidth)
                for (int c = 0; c < 4; ++c)
                    first[4 + c] += texel[c] * (1 - t.firstPart);
        }
        while (outY < s.first)
            finish(outY++);
        for (std::size_t i = 0; i < rowFloats; ++i)
            current[i] += row[i] * s.firstPart;
        if (s.firstPart < 1)
            for (std::size_t i = 0; i < rowFloats; ++i)
                next[i] += row[i] * (1 - s.firstPart);
    }
    while (outY < bottom)
        finish(outY++);
}

/// Source texels above which a shrink is shared among threads.
constexpr std::size_t sharedShrinkTexels = 1u << 20;

/// The kept rows [top, bottom) from the source rows at hand, in `bands` at once (0: one for a small image, a few
/// for a large one).
void ShrinkBands(const SourceRows& rows, FileRegion r, const std::vector<Share>& across, const std::vector<Share>& down,
                 int top, int bottom, int bands, Image& out) {
    // A large page is the longest part of reading it: its bands of rows are made at once.
    if (bands <= 0)
        bands = static_cast<std::size_t>(r.width) * r.height < sharedShrinkTexels
                    ? 1
                    : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    int count = bottom - top;
    bands = std::max(1, std::min(bands, count));
    std::vector<std::thread> bandThreads;
    for (int band = 1; band < bands; ++band)
        bandThreads.emplace_back([&, band] {
            ShrinkRows(rows, r, across, down, top + count * band / bands, top + count * (band + 1) / bands, out);
        });
    ShrinkRows(rows, r, across, down, top, top + count / bands, out);
    for (auto& thread : bandThreads)
        thread.join();
}

/// Source rows read at once when a page is shrunk as it is read.
constexpr int shrinkReadRows = 256;
/// Kept rows handed on at once when a page read only cropped goes to its texture as it is read.
constexpr int doneBandRows = 128;

/// The rows of a file whose header PlainPngHeader read, `count` of them into `pixels`; false when it is damaged.
bool SomePngRows(PngFile& f, std::uint8_t* pixels, int width, int count) {
    if (setjmp(png_jmpbuf(f.png))) return false;
    for (int y = 0; y < count; ++y)
        png_read_row(f.png, pixels + static_cast<std::size_t>(y) * width * 4, nullptr);
    return true;
}

bool PngEnd(PngFile& f) {
    if (setjmp(png_jmpbuf(f.png))) return false;
    png_read_end(f.png, nullptr);
    return true;
}

/// The region to keep of a file being read, asked between batches of its rows: none yet while the texture that
/// will keep it is not made (a read ahead at launch), and the reading may be given up.
struct RegionSource {
    std::function<std::optional<FileRegion>()> region;
    std::function<bool()> givenUp = [] { return false; };
};

bool ValidRegion(FileRegion r, int width, int height) {
    return r.width > 0 && r.height > 0 && r.width <= width && r.height <= height && r.keptWidth > 0 &&
           r.keptHeight > 0 && r.keptWidth <= r.width && r.keptHeight <= r.height;
}

/// The kept pixels of an atlas page as the content build writes it, cropped or averaged down as it is read: only
/// the source rows that the next kept rows need are in memory at once, never the whole file's, which is several
/// times the kept pixels of a page kept at a lower detail. Rows read before the region is known are held whole
/// until it is; when the file ends first, its whole pixels are the answer (an empty image when it was given up).
/// Nothing for any other file, or a damaged one, which the whole read handles (and, when it is damaged, says why).
/// `done`, when given, is told each band of kept rows [top, bottom) as soon as it is final, and no later use is made
/// of those rows (it may copy them elsewhere and let their memory go).
std::optional<Image> ReadPngKept(const std::string& path, const RegionSource& source,
                                 const std::function<void(Image&, int, int)>& done = {}) {
    PngFile f(path);
    if (!f.info) return std::nullopt;
    int width = 0, height = 0;
    if (!PlainPngHeader(f, width, height)) return std::nullopt;
    std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> rows;
    int first = 0, end = 0; // the source rows in `rows`
    std::optional<FileRegion> wanted = source.region();
    // Room for the whole file's rows at once: only the rows read take memory, and growing the rows never holds
    // two copies of them (a copy into twice the room, which outgrew the whole file's pixels for a moment).
    if (!wanted) rows.reserve(static_cast<std::size_t>(height) * rowBytes);
    while (!wanted && end < height) {
        if (source.givenUp()) return Image{};
        int count = std::min(shrinkReadRows, height - end);
        rows.resize(static_cast<std::size_t>(end + count) * rowBytes);
        if (!SomePngRows(f, rows.data() + static_cast<std::size_t>(end) * rowBytes, width, count)) return std::nullopt;
        end += count;
        wanted = source.region();
    }
    if (!wanted) {
        if (!PngEnd(f)) return std::nullopt;
        return Image{width, height, std::move(rows)};
    }
    FileRegion r = *wanted;
    if (!ValidRegion(r, width, height)) return std::nullopt;
    Image out{r.keptWidth, r.keptHeight,
              std::vector<std::uint8_t>(static_cast<std::size_t>(r.keptWidth) * r.keptHeight * 4)};
    // Rows handed on are copied elsewhere as they come: only those read and not yet handed on take memory, not the
    // zeros the kept pixels were made of.
    if (done) ForgetRows(out, 0, out.height);
    std::size_t keptRowBytes = static_cast<std::size_t>(r.width) * 4;
    if (r.keptWidth == r.width && r.keptHeight == r.height) {
        // Only cropped: the region's rows as they are, each read straight into its place when it is as wide.
        int held = std::min(end, r.height);
        for (int y = 0; y < held; ++y)
            std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(y * rowBytes), keptRowBytes,
                        out.pixels.begin() + static_cast<std::ptrdiff_t>(y * keptRowBytes));
        rows = {};
        if (done && held > 0) done(out, 0, held);
        std::vector<std::uint8_t> row(rowBytes);
        for (int y = held, bandTop = held; y < r.height; ++y) {
            std::uint8_t* target = r.width == width ? out.pixels.data() + y * keptRowBytes : row.data();
            if (!SomePngRows(f, target, width, 1)) return std::nullopt;
            if (target == row.data()) std::copy_n(row.begin(), keptRowBytes, out.pixels.begin() + y * keptRowBytes);
            if (done && (y + 1 - bandTop == doneBandRows || y + 1 == r.height)) {
                done(out, bandTop, y + 1);
                bandTop = y + 1;
            }
        }
        end = std::max(end, r.height);
    } else {
        auto across = Shares(r.width, r.keptWidth), down = Shares(r.height, r.keptHeight);
        int keptStep = std::max(1, static_cast<int>(static_cast<long long>(shrinkReadRows) * r.keptHeight / r.height));
        for (int top = 0; top < r.keptHeight; top += keptStep) {
            int bottom = std::min(r.keptHeight, top + keptStep);
            auto [need, needEnd] = SourceRowsOf(down, top, bottom);
            // Rows no longer needed go; those still needed move to the front, and the next ones are read after
            // them. Rows held whole before the region was known are given back as soon as they are used.
            if (need > first) {
                int keep = std::max(0, end - need);
                std::size_t from = static_cast<std::size_t>(end - keep - first) * rowBytes;
                if (rows.capacity() > 2 * static_cast<std::size_t>(shrinkReadRows + keep) * rowBytes) {
                    std::vector<std::uint8_t> fewer(rows.begin() + static_cast<std::ptrdiff_t>(from),
                                                    rows.begin() + static_cast<std::ptrdiff_t>(from + keep * rowBytes));
                    rows.swap(fewer);
                } else if (keep > 0) {
                    std::memmove(rows.data(), rows.data() + from, static_cast<std::size_t>(keep) * rowBytes);
                }
                first = end - keep;
            }
            if (needEnd > end) {
                rows.resize(static_cast<std::size_t>(needEnd - first) * rowBytes);
                if (!SomePngRows(f, rows.data() + static_cast<std::size_t>(end - first) * rowBytes, width,
                                 needEnd - end))
                    return std::nullopt;
                end = needEnd;
            }
            ShrinkBands({rows.data(), width, first, end}, r, across, down, top, bottom, 0, out);
            if (done) done(out, top, bottom);
        }
        rows = {};
    }
    // The rows below the region are read too, so that a damaged file is found as by the whole read.
    std::vector<std::uint8_t> rest(rowBytes);
    for (int y = end; y < height; ++y)
        if (!SomePngRows(f, rest.data(), width, 1)) return std::nullopt;
    if (!PngEnd(f)) return std::nullopt;
    return out;
}

} // namespace

Image Shrink(const Image& image, FileRegion r, int bands) {
    if (r.width <= 0 || r.height <= 0 || r.width > image.width || r.height > image.height || r.keptWidth <= 0 ||
        r.keptHeight <= 0 || r.keptWidth > r.width || r.keptHeight > r.height)
        throw std::invalid_argument("A texture region lies outside its image or grows it.");
    Image out{r.keptWidth, r.keptHeight,
              std::vector<std::uint8_t>(static_cast<std::size_t>(r.keptWidth) * r.keptHeight * 4)};
    auto across = Shares(r.width, r.keptWidth), down = Shares(r.height, r.keptHeight);
    ShrinkBands({image.pixels.data(), image.width, 0, image.height}, r, across, down, 0, r.keptHeight, bands, out);
    return out;
}

/// The pixels of a page's read ahead, counted against the readers' budget (see PageReaderPool). Its flags are the
/// pool's, under its lock, but for `givenUp`, which the read asks as it starts.
struct PixelHold {
    std::size_t bytes = 0;
    bool urgent = false;  ///< Starts whatever is held.
    bool counted = false; ///< Its bytes are in the pool's count.
    std::atomic<bool> givenUp = false;
};

namespace {

/// A few threads that read atlas pages ahead of their first draw. A page file decodes in tens of milliseconds,
/// long enough to be felt in the frame that first draws it; read here, that frame only uploads it.
///
/// Pages read ahead of their draw wait in memory until the drawing thread uploads them, which it does one a frame
/// (or not at all while frames are not drawn). So that a screen's worth of such pages does not pile up on top of the
/// pages already uploaded, the reads of pages (those with a hold) take their pixels from a budget: one starts only
/// while the pixels of the reads that have started and not been taken by their page leave room for its own, or when
/// none is held. A read that its page waits for, or that its page gave up, starts at once whatever is held.
class PageReaderPool {
public:
    PageReaderPool() {
        // The image formats' readers are set up once here, on the drawing thread, not by the first read of each.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        // So is SDL's record of the processor's features, which its first caller fills in without a lock. Readers
        // making their first surfaces at once can leave it without SSE2 for the rest of the run; SDL then finds no
        // sample converter, and every sound that needs converting fails to load ("No conversion from source
        // format to float available").
        SDL_HasSSE2();
        KeepPixelsOffTheHeap();
        unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u);
        for (unsigned i = 0; i < n; ++i)
            threads.emplace_back([this] { Work(); });
    }
    ~PageReaderPool() {
        gone = true;
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (auto& t : threads)
            t.join();
        // Reads never started leave their futures broken rather than waiting for ever.
        queue.clear();
    }
    /// `hold`: the pixels the read keeps, taken from the budget while it runs and until the page takes them
    /// (Return); none for a read outside the budget.
    void Add(std::packaged_task<Image()> task, std::shared_ptr<PixelHold> hold = nullptr) {
        {
            std::lock_guard lock(mutex);
            queue.push_back({std::move(task), std::move(hold)});
        }
        wake.notify_all();
    }
    /// The page waits for its read, or has given it up: it starts as soon as a reader is free.
    void Urge(PixelHold& hold) {
        {
            std::lock_guard lock(mutex);
            hold.urgent = true;
        }
        wake.notify_all();
    }
    /// The page has taken its pixels, or let them go: they leave the budget.
    void Return(PixelHold& hold) {
        {
            std::lock_guard lock(mutex);
            hold.urgent = true;
            if (hold.counted) held -= hold.bytes;
            hold.counted = false;
        }
        wake.notify_all();
    }
    /// Set once the pool has ended, at the process's exit: a page let go of then returns nothing to it.
    inline static bool gone = false;

    std::size_t Held() {
        std::lock_guard lock(mutex);
        return held;
    }
    std::size_t SetBudget(std::size_t bytes) {
        std::size_t old;
        {
            std::lock_guard lock(mutex);
            old = budget;
            budget = bytes;
        }
        wake.notify_all();
        return old;
    }

private:
    struct Read {
        std::packaged_task<Image()> task;
        std::shared_ptr<PixelHold> hold;
    };
    bool Fits(const Read& r) const { return !r.hold || r.hold->urgent || held == 0 || held + r.hold->bytes <= budget; }
    void Work() {
        for (;;) {
            std::packaged_task<Image()> task;
            {
                std::unique_lock lock(mutex);
                auto next = queue.end();
                wake.wait(lock, [&] {
                    next = std::find_if(queue.begin(), queue.end(), [&](const Read& r) { return Fits(r); });
                    return stopping || next != queue.end();
                });
                if (stopping) return;
                if (auto& hold = next->hold; hold && !hold->urgent) {
                    hold->counted = true;
                    held += hold->bytes;
                }
                task = std::move(next->task);
                queue.erase(next);
            }
            task();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Read> queue;
    std::size_t held = 0;
    std::size_t budget = 64u << 20;
    bool stopping = false;
    std::vector<std::thread> threads;
};

PageReaderPool& PageReaders() {
    static PageReaderPool pool;
    return pool;
}

} // namespace

void GiveBackMemoryAside() {
    // A trim holds each heap's lock while it walks that heap's free blocks; the drawing thread waits for it only
    // if it asks the same heap for memory meanwhile.
    PageReaders().Add(std::packaged_task<Image()>([] {
        GiveBackMemory();
        return Image{};
    }));
}

FileTexture::FileTexture(std::string path, FileRegion region, bool smooth)
    : Texture(Deferred{}, region.keptWidth, region.keptHeight), path(std::move(path)), region(region), smooth(smooth) {}

namespace {

/// What the texture that takes a read ahead keeps of its file, told to the read while it runs; and whether the
/// read is no longer wanted.
struct ReadAheadWish {
    std::mutex mutex;
    std::optional<FileRegion> region;
    /// Told when the read started, before any texture took it.
    bool regionAtStart = false;
    bool dropped = false;

    void Keep(FileRegion r) {
        std::lock_guard lock(mutex);
        region = r;
    }
    void Drop() {
        std::lock_guard lock(mutex);
        dropped = true;
    }
};

struct PageReadAhead {
    std::future<Image> image;
    std::shared_ptr<ReadAheadWish> wish;
};

/// Reads of files started before their FileTexture existed, by path; only the drawing thread uses them.
std::map<std::string, PageReadAhead, std::less<>>& ReadsAhead() {
    static std::map<std::string, PageReadAhead, std::less<>> reads;
    return reads;
}

/// The read ahead of `path`, taken away and told the region it is to keep, or none.
std::future<Image> TakeReadAhead(const std::string& path, FileRegion region) {
    auto& reads = ReadsAhead();
    auto it = reads.find(path);
    if (it == reads.end()) return {};
    const auto& started = it->second.wish->region;
    if (it->second.wish->regionAtStart && started) {
        // Kept at the region it was started with: of use only to a texture that keeps the same. Another reads
        // its own, and this read goes.
        const FileRegion& r = *started;
        bool same = r.width == region.width && r.height == region.height && r.keptWidth == region.keptWidth &&
                    r.keptHeight == region.keptHeight;
        if (!same) {
            it->second.wish->Drop();
            reads.erase(it);
            return {};
        }
    }
    it->second.wish->Keep(region);
    std::future<Image> read = std::move(it->second.image);
    reads.erase(it);
    return read;
}

} // namespace

void FileTexture::ReadAhead(const std::string& path, std::optional<FileRegion> region) {
    if (ReadsAhead().contains(path)) return;
    auto wish = std::make_shared<ReadAheadWish>();
    wish->region = region;
    wish->regionAtStart = region.has_value();
    std::packaged_task<Image()> read([path, wish] {
        RegionSource source{[&] {
                                std::lock_guard lock(wish->mutex);
                                return wish->region;
                            },
                            [&] {
                                std::lock_guard lock(wish->mutex);
                                return wish->dropped;
                            }};
        auto kept = ReadPngKept(path, source);
        Image image = kept ? std::move(*kept) : Image::Load(path);
        launch_steps::Mark("read ahead " + std::filesystem::path(path).filename().string());
        return image;
    });
    ReadsAhead().emplace(path, PageReadAhead{read.get_future(), wish});
    PageReaders().Add(std::move(read));
}

bool FileTexture::ReadingAhead(const std::string& path) {
    return ReadsAhead().contains(path);
}

void FileTexture::DropReadsAhead() {
    for (auto& [path, read] : ReadsAhead())
        read.wish->Drop();
    ReadsAhead().clear();
}

void FileTexture::DropReadAhead(const std::string& path) {
    auto read = ReadsAhead().find(path);
    if (read == ReadsAhead().end()) return;
    read->second.wish->Drop();
    ReadsAhead().erase(read);
}

Image FileTexture::ReadKept(const std::string& path, FileRegion region) {
    if (auto kept = ReadPngKept(path, {[region] { return std::optional{region}; }})) return std::move(*kept);
    return Keep(Image::Load(path), path, region);
}

Image FileTexture::Keep(Image image, const std::string& path, FileRegion region) {
    // Kept already: a read ahead that its texture took in time (no whole file is smaller than its region), or a
    // file kept whole.
    if (image.width == region.keptWidth && image.height == region.keptHeight) return image;
    if (image.width < region.width || image.height < region.height)
        throw std::runtime_error("The image " + path + " shrank while the game ran.");
    if (region.keptWidth == region.width && region.keptHeight == region.height) {
        // Only cropped: the rows of the region as they are.
        Image kept{region.width, region.height, {}};
        kept.pixels.resize(static_cast<std::size_t>(region.width) * region.height * 4);
        for (int y = 0; y < region.height; ++y)
            std::copy_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width * 4, region.width * 4,
                        kept.pixels.begin() + static_cast<std::ptrdiff_t>(y) * region.width * 4);
        return kept;
    }
    return Shrink(image, region);
}

void FileTexture::Prefetch() const {
    Touch();
    if (Created() || pending.valid()) return;
    // A read started earlier is finished here (a page reader waits for the one ahead of it in the queue, which is
    // running or done by then).
    hold = std::make_shared<PixelHold>();
    hold->bytes = static_cast<std::size_t>(region.keptWidth) * region.keptHeight * 4;
    std::packaged_task<Image()> read([path = path, region = region, hold = hold,
                                      early = std::make_shared<std::future<Image>>(TakeReadAhead(path, region))] {
        // A page released before its read started reads nothing (a read ahead it took still ends, and goes).
        if (hold->givenUp) return Image{};
        Image kept = early->valid() ? Keep(early->get(), path, region) : ReadKept(path, region);
        launch_steps::Mark("kept " + std::filesystem::path(path).filename().string());
        return kept;
    });
    pending = read.get_future();
    PageReaders().Add(std::move(read), hold);
}

void FileTexture::Release() const {
    Free();
    LetGoOfHold();
    if (pending.valid()) {
        pending.wait();
        pending = {};
    }
}

void FileTexture::LetGoOfHold() const {
    if (!hold) return;
    hold->givenUp = true;
    if (!PageReaderPool::gone) PageReaders().Return(*hold);
    hold.reset();
}

FileTexture::~FileTexture() {
    LetGoOfHold();
}

std::size_t FileTexture::PixelsReadAhead() {
    return PageReaders().Held();
}

std::size_t FileTexture::SetReadAheadBudget(std::size_t bytes) {
    return PageReaders().SetBudget(bytes);
}

bool FileTexture::UploadIfRead() const {
    if (Created() || !pending.valid() || pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    try {
        Realize();
    } catch (const std::exception&) {
        // The read failed: the first draw reads the file again and says why, as it would without the read ahead.
        pending = {};
        LetGoOfHold();
        return false;
    }
    return true;
}

bool FileTexture::ReadUnderWay() const {
    if (pending.valid()) return pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    auto read = ReadsAhead().find(path);
    return read != ReadsAhead().end() && read->second.image.valid() &&
           read->second.image.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void FileTexture::Realize() const {
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    auto start = Clock::now();
    Image kept;
    if (pending.valid()) {
        if (hold) PageReaders().Urge(*hold);
        try {
            kept = pending.get();
        } catch (...) {
            LetGoOfHold();
            throw;
        }
    } else if (auto early = TakeReadAhead(path, region); early.valid()) {
        kept = Keep(early.get(), path, region);
    } else {
        // Read here: the texture takes each band of rows as soon as it is read, whose memory goes then, so that the
        // page's pixels are never held twice (read, and in the texture).
        Clock::duration uploading{};
        auto toTexture = [&](Image& rows, int top, int bottom) {
            auto at = Clock::now();
            if (!Created()) CreateUnfilled(smooth);
            UploadRows(rows.pixels.data(), top, bottom);
            ForgetRows(rows, top, bottom);
            uploading += Clock::now() - at;
        };
        std::optional<Image> banded;
        try {
            banded = ReadPngKept(path, {[r = region] { return std::optional{r}; }}, toTexture);
        } catch (...) {
            Free();
            throw;
        }
        if (banded) {
            banded = std::nullopt;
            ++realized.pages;
            realized.last = path;
            realized.readingMs += ms(Clock::now() - start - uploading);
            realized.uploadingMs += ms(uploading);
            LetGoOfHold();
            GiveBackMemory();
            launch_steps::Mark("uploaded " + std::filesystem::path(path).filename().string());
            return;
        }
        // Another kind of file, or a damaged one: read whole, which says what is wrong with it.
        Free();
        kept = Keep(Image::Load(path), path, region);
    }
    auto read = Clock::now();
    Create(kept.pixels.data(), smooth);
    ++realized.pages;
    realized.last = path;
    realized.readingMs += ms(read - start);
    realized.uploadingMs += ms(Clock::now() - read);
    kept = {};
    LetGoOfHold();
    GiveBackMemory();
    launch_steps::Mark("uploaded " + std::filesystem::path(path).filename().string());
}

} // namespace render
