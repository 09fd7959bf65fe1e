// imagetool <source.txt> <out-dir>
//
// Source: blocks that start with
// "image <path> <width> <height> [<frames> [vertical]]" (the output PNG
// relative to out-dir, folders created; with frames the picture is a strip of
// that many width x height frames left to right, as animations read them, or
// one above the other with "vertical") followed by drawing lines. A line starting with '#'
// and the text after "# " (hash, blank) are comments.
// Coordinates are relative to the frame. Any number may be written "a..b"
// and any colour "#c1..#c2": the value then moves from a on the first frame
// to b on the last. Colours are #RRGGBB or #RRGGBBAA.
//   fill C
//   gradient vertical|horizontal|radial C1 C2
//   rect X Y W H C            outline X Y W H THICKNESS C
//   circle CX CY R C          ring CX CY R THICKNESS C
//   glow CX CY R C            (soft light falling off to the radius)
//   line X1 Y1 X2 Y2 THICKNESS C
//   polygon C X1 Y1 X2 Y2 X3 Y3 ...
//   stars COUNT SEED C
//   text X Y FONT C WORDS...  (WORDS in the game's bitmap font FONT, a key
//                             of fonts.txt read from <out-dir>/data/fonts,
//                             its top-left corner at X Y)
// The output depends only on the source (and the fonts it names).
#include "bitmapfont.h"
#include "canvas.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Image {
    std::filesystem::path path;
    int width = 0, height = 0, frames = 1;
    bool vertical = false;
    std::vector<std::pair<int, std::vector<std::string>>> commands;  // line number, words
};

// The game's fonts, each read once from the output folder.
class FontShelf {
public:
    explicit FontShelf(std::filesystem::path outDir) : mOutDir(std::move(outDir)) {}

    const BitmapFont* find(const std::string& key, std::string& error)
    {
        auto found = mFonts.find(key);
        if (found == mFonts.end()) {
            BitmapFont font;
            if (!font.load((mOutDir / "data" / "fonts" / (key + ".fnt")).string(), error)) return nullptr;
            found = mFonts.emplace(key, std::move(font)).first;
        }
        return &found->second;
    }

private:
    std::filesystem::path mOutDir;
    std::map<std::string, BitmapFont> mFonts;
};

// Interprets one drawing line for frame t (0 on the first frame, 1 on the
// last).
class Interpreter {
public:
    Interpreter(const std::vector<std::string>& words, float t, FontShelf& fonts)
        : mWords(words), mT(t), mFonts(fonts)
    {
    }

    bool run(Canvas& canvas, std::string& error)
    {
        const std::string& op = mWords[0];
        mAt = 1;
        if (op == "fill") {
            Color c;
            if (!color(c) || !end()) return fail(error);
            canvas.fill(c);
        } else if (op == "gradient") {
            if (mWords.size() < 2) return fail(error);
            const std::string kind = mWords[mAt++];
            Color a, b;
            if (!color(a) || !color(b) || !end()) return fail(error);
            if (kind == "vertical") canvas.gradient(Canvas::Gradient::Vertical, a, b);
            else if (kind == "horizontal") canvas.gradient(Canvas::Gradient::Horizontal, a, b);
            else if (kind == "radial") canvas.gradient(Canvas::Gradient::Radial, a, b);
            else return fail(error);
        } else if (op == "rect" || op == "circle" || op == "glow") {
            float v[4] = {};
            const int n = op == "rect" ? 4 : 3;
            Color c;
            for (int i = 0; i < n; ++i) {
                if (!number(v[i])) return fail(error);
            }
            if (!color(c) || !end()) return fail(error);
            if (op == "rect") canvas.rect(v[0], v[1], v[2], v[3], c);
            else if (op == "circle") canvas.circle(v[0], v[1], v[2], c);
            else canvas.glow(v[0], v[1], v[2], c);
        } else if (op == "outline" || op == "line" || op == "ring") {
            float v[5] = {};
            const int n = op == "ring" ? 4 : 5;
            Color c;
            for (int i = 0; i < n; ++i) {
                if (!number(v[i])) return fail(error);
            }
            if (!color(c) || !end()) return fail(error);
            if (op == "outline") canvas.outline(v[0], v[1], v[2], v[3], v[4], c);
            else if (op == "line") canvas.line(v[0], v[1], v[2], v[3], v[4], c);
            else canvas.ring(v[0], v[1], v[2], v[3], c);
        } else if (op == "polygon") {
            Color c;
            if (!color(c)) return fail(error);
            std::vector<float> xy;
            for (float v; mAt < mWords.size();) {
                if (!number(v)) return fail(error);
                xy.push_back(v);
            }
            if (xy.size() < 6 || xy.size() % 2 != 0) return fail(error);
            canvas.polygon(xy, c);
        } else if (op == "stars") {
            float count, seed;
            Color c;
            if (!number(count) || !number(seed) || !color(c) || !end()) return fail(error);
            canvas.stars(static_cast<int>(count), static_cast<unsigned>(seed), c);
        } else if (op == "text") {
            float x, y;
            Color c;
            if (!number(x) || !number(y) || mAt >= mWords.size()) return fail(error);
            const std::string& key = mWords[mAt++];
            if (!color(c) || end()) return fail(error);
            std::string words;
            for (; mAt < mWords.size(); ++mAt) words += (words.empty() ? "" : " ") + mWords[mAt];
            const BitmapFont* font = mFonts.find(key, error);
            if (!font) return false;
            font->draw(canvas, x, y, words, c);
        } else {
            error = "unknown operation '" + op + "'";
            return false;
        }
        return true;
    }

private:
    bool fail(std::string& error)
    {
        error = "bad arguments for '" + mWords[0] + "'";
        return false;
    }
    bool end() const { return mAt == mWords.size(); }

    // "a" or "a..b".
    bool number(float& value)
    {
        if (mAt >= mWords.size()) return false;
        const std::string& word = mWords[mAt++];
        const size_t dots = word.find("..");
        float a, b;
        if (!parseFloat(word.substr(0, dots), a)) return false;
        if (dots == std::string::npos) {
            value = a;
            return true;
        }
        if (!parseFloat(word.substr(dots + 2), b)) return false;
        value = a + (b - a) * mT;
        return true;
    }

    bool color(Color& value)
    {
        if (mAt >= mWords.size()) return false;
        const std::string& word = mWords[mAt++];
        const size_t dots = word.find("..");
        Color a, b;
        if (!parseColor(word.substr(0, dots), a)) return false;
        if (dots == std::string::npos) {
            value = a;
            return true;
        }
        if (!parseColor(word.substr(dots + 2), b)) return false;
        value = Color::lerp(a, b, mT);
        return true;
    }

    static bool parseFloat(const std::string& text, float& value)
    {
        char* end = nullptr;
        value = std::strtof(text.c_str(), &end);
        return !text.empty() && *end == '\0';
    }

    static bool parseColor(const std::string& text, Color& value)
    {
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
        char* end = nullptr;
        const unsigned long bits = std::strtoul(text.c_str() + 1, &end, 16);
        if (*end != '\0') return false;
        const unsigned long rgba = text.size() == 7 ? (bits << 8) | 0xFF : bits;
        value = {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
                 (rgba & 0xFF) / 255.0f};
        return true;
    }

    const std::vector<std::string>& mWords;
    float mT;
    FontShelf& mFonts;
    size_t mAt = 1;
};

bool render(const Image& image, const char* sourceName, FontShelf& fonts)
{
    const int across = image.vertical ? 1 : image.frames;
    Canvas canvas(image.width * across, image.height * (image.frames / across));
    for (int frame = 0; frame < image.frames; ++frame) {
        const float t = image.frames > 1 ? frame / float(image.frames - 1) : 0.0f;
        if (image.vertical) {
            canvas.setClip(0, frame * image.height, image.width, image.height);
        } else {
            canvas.setClip(frame * image.width, 0, image.width, image.height);
        }
        for (const auto& [lineNumber, words] : image.commands) {
            std::string error;
            if (!Interpreter(words, t, fonts).run(canvas, error)) {
                std::fprintf(stderr, "%s:%d: %s\n", sourceName, lineNumber, error.c_str());
                return false;
            }
        }
    }
    std::error_code error;
    std::filesystem::create_directories(image.path.parent_path(), error);
    if (!canvas.writePng(image.path.string())) {
        std::fprintf(stderr, "imagetool: cannot write %s\n", image.path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: imagetool <source.txt> <out-dir>\n");
        return 2;
    }
    std::ifstream source(argv[1]);
    if (!source) {
        std::fprintf(stderr, "imagetool: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<Image> images;
    std::string line;
    for (int lineNumber = 1; std::getline(source, line); ++lineNumber) {
        if (size_t hash = line.find("# "); hash != std::string::npos) {
            line.resize(hash);
        }
        if (!line.empty() && line[0] == '#') {
            continue;
        }
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) {
            words.push_back(w);
        }
        if (words.empty()) {
            continue;
        }
        if (words[0] == "image") {
            Image image;
            if (words.size() < 4 || words.size() > 6 || (words.size() == 6 && words[5] != "vertical")) {
                std::fprintf(stderr, "%s:%d: expected: image <path> <width> <height> [<frames> [vertical]]\n",
                             argv[1], lineNumber);
                return 1;
            }
            image.path = std::filesystem::path(argv[2]) / words[1];
            image.width = std::atoi(words[2].c_str());
            image.height = std::atoi(words[3].c_str());
            image.frames = words.size() >= 5 ? std::atoi(words[4].c_str()) : 1;
            image.vertical = words.size() == 6;
            const int across = image.vertical ? 1 : image.frames;
            if (image.width < 1 || image.height < 1 || image.frames < 1 || image.frames > 8192 ||
                image.width * across > 8192 || image.height * (image.frames / across) > 8192) {
                std::fprintf(stderr, "%s:%d: bad image size\n", argv[1], lineNumber);
                return 1;
            }
            images.push_back(std::move(image));
            continue;
        }
        if (images.empty()) {
            std::fprintf(stderr, "%s:%d: drawing before the first image line\n", argv[1], lineNumber);
            return 1;
        }
        images.back().commands.emplace_back(lineNumber, std::move(words));
    }
    FontShelf fonts(argv[2]);
    for (const Image& image : images) {
        if (!render(image, argv[1], fonts)) {
            return 1;
        }
    }
    return 0;
}
