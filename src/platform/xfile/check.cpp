#include "platform/xfile/check.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/runtime/errors.h"

namespace zk {

namespace {

constexpr int kMaxTexCoordSets = 8;  // Assimp's limit on sets of one mesh
constexpr int kMaxColourSets = 8;
// Assimp copies names into fixed buffers of 1024 bytes, unchecked for frame
// names (longer ones overwrite the node and crash the reader) and cut or
// emptied elsewhere. Every word and quoted text is held well below that.
constexpr std::size_t kMaxNameLength = 255;
// Digits of an exponent; Assimp misreads longer ones whatever their sign.
constexpr std::ptrdiff_t kMaxExponentDigits = 3;

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isDelimiter(char c) { return c == ';' || c == ',' || c == '{' || c == '}'; }

// One pass over the text. Each reading step consumes exactly what the step of
// the same name in Assimp's text reader consumes, or refuses the file.
class XTextWalk {
public:
    XTextWalk(std::string_view text, const std::string& name)
        : text_(text), p_(text.data()), end_(text.data() + text.size()), name_(name) {}

    XFileLayout walk() {
        checkHeader();
        // Assimp skips the rest of the header line.
        p_ = text_.data() + 16;
        skipLine();

        XFileLayout layout;
        int topFrames = 0, looseMeshLine = 0;
        for (;;) {
            const std::string_view t = token();
            if (t.empty()) break;
            if (t == "template") {
                templateObject();
            } else if (t == "Frame") {
                ++topFrames;
                frame(1);
            } else if (t == "Mesh") {
                if (!looseMeshLine) looseMeshLine = line_;
                mesh();
            } else if (t == "AnimTicksPerSecond") {
                head();
                readInt();
                expect("}");
            } else if (t == "AnimationSet") {
                std::vector<bool> keyed = animationSet();
                if (!layout.hasAnimationSet) {
                    layout.hasAnimationSet = true;
                    layout.matrixKeyed = std::move(keyed);
                }
            } else if (t == "Material") {
                material();
            } else if (t != "}") {
                unknownObject();
            }
        }
        // Assimp hangs meshes outside any frame on a lone top-level frame, in
        // place of that frame's own meshes.
        if (looseMeshLine && topFrames == 1) {
            line_ = looseMeshLine;
            fail("a mesh outside any frame beside a single top-level frame; put the mesh in a frame");
        }
        return layout;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        raise(ErrorKind::PlatformFailure, errortext("errors", "%1: line %2: %3"), name_, std::to_string(line_), what);
    }

    void checkHeader() {
        if (text_.size() < 16) fail("too short for a .x file");
        if (const void* zero = std::memchr(text_.data(), 0, text_.size())) {
            // Named at the line it is on.
            const auto before = text_.substr(0, std::size_t(static_cast<const char*>(zero) - text_.data()));
            line_ = 1 + int(std::count(before.begin(), before.end(), '\n'));
            fail("holds a zero byte; only text .x files are read");
        }
        if (text_.substr(0, 4) != "xof ") fail("not a .x file (it does not start with \"xof \")");
        if (!std::all_of(text_.begin() + 4, text_.begin() + 8, isDigit)) fail("the .x header has no version");
        if (text_.substr(8, 4) != "txt ")
            fail("only text .x files are read, this one is \"" + std::string(text_.substr(8, 4)) + "\"");
        const std::string_view floatSize = text_.substr(12, 4);
        if (floatSize != "0032" && floatSize != "0064") fail("the .x header names no float size");
    }

    // Whitespace and comments ("//" or "#" to the end of the line) before a token.
    void skipSpace() {
        for (;;) {
            while (p_ < end_ && isSpace(*p_)) {
                if (*p_ == '\n') ++line_;
                ++p_;
            }
            if (p_ >= end_) return;
            const bool comment = *p_ == '#' || (*p_ == '/' && p_ + 1 < end_ && p_[1] == '/');
            if (!comment) return;
            skipLine();
        }
    }

    void skipLine() {
        while (p_ < end_) {
            const char c = *p_++;
            if (c == '\n') ++line_;
            if (c == '\n' || c == '\r') return;
        }
    }

    // A run of characters up to whitespace or a delimiter; a delimiter alone is a
    // token of its own. Empty at the end of the text.
    std::string_view token() {
        skipSpace();
        const char* start = p_;
        while (p_ < end_ && !isSpace(*p_)) {
            if (isDelimiter(*p_)) {
                if (p_ == start) ++p_;
                break;
            }
            ++p_;
        }
        const std::size_t length = std::size_t(p_ - start);
        if (length > kMaxNameLength)
            fail("a name or word of " + std::to_string(length) + " characters; at most " +
                 std::to_string(kMaxNameLength) + " are read");
        return {start, length};
    }

    void expect(std::string_view wanted) {
        const std::string_view t = token();
        if (t != wanted) fail("\"" + std::string(wanted) + "\" expected, found \"" + std::string(t) + "\"");
    }

    // The start of a data object: an optional name, then "{".
    void head() {
        if (token() != "{") expect("{");
    }

    void separator() {
        const std::string_view t = token();
        if (t != "," && t != ";") fail("\",\" or \";\" expected, found \"" + std::string(t) + "\"");
    }

    void optionalSeparator() {
        skipSpace();
        if (p_ < end_ && (*p_ == ';' || *p_ == ',')) ++p_;
    }

    // A number must end where a token ends: at whitespace or a delimiter.
    void numberEnds(const char* at) {
        if (at < end_ && !isSpace(*at) && !isDelimiter(*at)) fail("malformed number");
    }

    // A whole number up to nine digits, then its separator.
    uint32_t readInt() {
        skipSpace();
        if (p_ < end_ && *p_ == '-') fail("negative number");
        if (!(p_ < end_ && isDigit(*p_))) fail("number expected");
        uint32_t value = 0;
        for (int digits = 0; p_ < end_ && isDigit(*p_); ++digits, ++p_) {
            if (digits == 9) fail("number too large");
            value = value * 10 + uint32_t(*p_ - '0');
        }
        numberEnds(p_);
        separator();
        return value;
    }

    // A finite number with an optional sign, fraction and exponent, then its separator.
    void readFloat() {
        skipSpace();
        const char* start = p_;
        const char* q = p_;
        if (q < end_ && (*q == '-' || *q == '+')) ++q;
        const char* digits = q;
        while (q < end_ && isDigit(*q)) ++q;
        const std::size_t intDigits = std::size_t(q - digits);
        // Assimp reads "1,5" as one number, one and a half.
        if (intDigits > 0 && q + 1 < end_ && q[0] == ',' && isDigit(q[1]))
            fail("\"" + std::string(start, q + 2) +
                 "\" is read as one number with a decimal comma; "
                 "write every number with a decimal point");
        std::size_t fracDigits = 0;
        if (q < end_ && *q == '.') {
            const char* fraction = ++q;
            while (q < end_ && isDigit(*q)) ++q;
            fracDigits = std::size_t(q - fraction);
        }
        if (intDigits == 0 && fracDigits == 0) fail("number expected");
        if (intDigits > 18) fail("number too large");
        if (q < end_ && (*q == 'e' || *q == 'E')) {
            ++q;
            const bool negative = q < end_ && *q == '-';
            if (q < end_ && (*q == '-' || *q == '+')) ++q;
            const char* exponent = q;
            while (q < end_ && isDigit(*q)) ++q;
            if (q == exponent) fail("malformed number");
            if (q - exponent > kMaxExponentDigits) fail("number out of range");
            // Assimp raises ten to the exponent in a float, which has no room
            // for more than 10^38.
            if (!negative && (q - exponent > 2 || std::atoi(std::string(exponent, q).c_str()) > 38))
                fail("number out of range");
        }
        numberEnds(q);
        // With at most 18 digits before the point and 10^38, only a number too
        // small for a double is out of its range; that one reads as 0.
        double value = 0.0;
        const char* first = *start == '+' ? start + 1 : start;
        const auto [end, error] = std::from_chars(first, q, value);
        if (end != q || (error != std::errc() && error != std::errc::result_out_of_range)) fail("malformed number");
        if (error == std::errc() && !(std::abs(value) <= std::numeric_limits<float>::max()))
            fail("number out of range");
        p_ = q;
        separator();
    }

    void readFloats(int count) {
        for (int i = 0; i < count; ++i) readFloat();
    }

    void vector(int count) {
        readFloats(count);
        optionalSeparator();
    }

    // A quoted text followed at once by ";".
    void readString() {
        skipSpace();
        if (!(p_ < end_ && *p_ == '"')) fail("quoted text expected");
        const int startLine = line_;
        const char* start = ++p_;
        while (p_ < end_ && *p_ != '"') {
            if (*p_ == '\n') ++line_;
            ++p_;
        }
        const std::size_t length = std::size_t(p_ - start);
        if (length > kMaxNameLength) {
            line_ = startLine;
            fail("a quoted text of " + std::to_string(length) + " characters; at most " +
                 std::to_string(kMaxNameLength) + " are read");
        }
        if (p_ + 1 >= end_ || p_[1] != ';') fail("quoted text must end with \";");
        p_ += 2;
    }

    std::string_view tokenInside(const char* what) {
        const std::string_view t = token();
        if (t.empty()) fail(std::string("the file ends inside ") + what);
        return t;
    }

    // An object the reader does not know: everything up to its "{" and to the
    // matching "}".
    void unknownObject() {
        while (tokenInside("an object") != "{") {
        }
        for (int depth = 1; depth > 0;) {
            const std::string_view t = tokenInside("an object");
            if (t == "{") ++depth;
            if (t == "}") --depth;
        }
    }

    void templateObject() {
        head();
        token();  // the template's id
        while (tokenInside("a template") != "}") {
        }
    }

    void frame(int depth) {
        if (depth > kMaxFrameDepth) fail("frames nested more than " + std::to_string(kMaxFrameDepth) + " deep");
        head();
        for (;;) {
            const std::string_view t = tokenInside("a frame");
            if (t == "}") return;
            if (t == "Frame") {
                frame(depth + 1);
            } else if (t == "FrameTransformMatrix") {
                head();
                readFloats(16);
                expect(";");
                expect("}");
            } else if (t == "Mesh") {
                mesh();
            } else {
                unknownObject();
            }
        }
    }

    void mesh() {
        head();
        const uint32_t vertices = readInt();
        for (uint32_t i = 0; i < vertices; ++i) vector(3);
        const uint32_t faces = readInt();
        for (uint32_t f = 0; f < faces; ++f) {
            const uint32_t corners = readInt();
            if (corners < 3) fail("face " + std::to_string(f) + " has fewer than three corners");
            for (uint32_t c = 0; c < corners; ++c) {
                const uint32_t index = readInt();
                if (index >= vertices)
                    fail("face " + std::to_string(f) + " uses vertex " + std::to_string(index) + " of " +
                         std::to_string(vertices));
            }
            optionalSeparator();
        }
        int texCoordSets = 0, colourSets = 0;
        bool materialList = false;
        for (;;) {
            const std::string_view t = tokenInside("a mesh");
            if (t == "}") return;
            if (t == "MeshNormals") {
                meshNormals(faces);
            } else if (t == "MeshTextureCoords") {
                if (++texCoordSets > kMaxTexCoordSets) fail("too many sets of texture coordinates");
                perVertex(vertices, "texture coordinates", false);
            } else if (t == "MeshVertexColors") {
                if (++colourSets > kMaxColourSets) fail("too many sets of vertex colours");
                perVertex(vertices, "vertex colours", true);
            } else if (t == "MeshMaterialList") {
                if (materialList) fail("a mesh with two material lists");
                materialList = true;
                meshMaterialList(faces);
            } else if (t == "XSkinMeshHeader") {
                head();
                for (int i = 0; i < 3; ++i) readInt();
                expect("}");
            } else if (t == "SkinWeights") {
                skinWeights(vertices);
            } else {
                unknownObject();
            }
        }
    }

    void meshNormals(uint32_t meshFaces) {
        head();
        const uint32_t normals = readInt();
        for (uint32_t i = 0; i < normals; ++i) vector(3);
        const uint32_t faces = readInt();
        if (faces != meshFaces)
            fail("normals for " + std::to_string(faces) + " faces in a mesh of " + std::to_string(meshFaces));
        for (uint32_t f = 0; f < faces; ++f) {
            const uint32_t corners = readInt();
            for (uint32_t c = 0; c < corners; ++c) {
                const uint32_t index = readInt();
                if (index >= normals)
                    fail("face " + std::to_string(f) + " uses normal " + std::to_string(index) + " of " +
                         std::to_string(normals));
            }
            optionalSeparator();
        }
        expect("}");
    }

    // Texture coordinates (two numbers each) or vertex colours (vertex index and
    // four numbers each), one per vertex.
    void perVertex(uint32_t vertices, const char* what, bool colours) {
        head();
        const uint32_t count = readInt();
        if (count != vertices)
            fail(std::to_string(count) + " " + what + " for " + std::to_string(vertices) + " vertices");
        for (uint32_t i = 0; i < count; ++i) {
            if (colours) {
                if (readInt() >= vertices) fail(std::string(what) + " for a vertex the mesh does not have");
                vector(4);
                optionalSeparator();
            } else {
                vector(2);
            }
        }
        expect("}");
    }

    void meshMaterialList(uint32_t faces) {
        head();
        readInt();  // the number of materials, which the reader counts itself
        const uint32_t indices = readInt();
        if (indices != faces && indices != 1)
            fail(std::to_string(indices) + " face materials for " + std::to_string(faces) + " faces");
        if (faces == 0 && indices > 0) fail("face materials for a mesh without faces");
        uint32_t highest = 0;
        for (uint32_t i = 0; i < indices; ++i) highest = std::max(highest, readInt());
        if (p_ < end_ && *p_ == ';') ++p_;
        uint32_t materials = 0;
        for (;;) {
            const std::string_view t = tokenInside("a material list");
            if (t == "}") break;
            if (t == "{") {
                // Assimp gives a mesh the wrong material for a reference to one
                // given earlier.
                fail("the material list refers to material \"" + std::string(tokenInside("a material list")) +
                     "\" given elsewhere; write each Material inside its mesh's list");
            } else if (t == "Material") {
                material();
                ++materials;
            } else if (t != ";") {
                unknownObject();
            }
        }
        if (indices > 0 && highest >= materials)
            fail("a face uses material " + std::to_string(highest) + " of " + std::to_string(materials));
    }

    void material() {
        head();
        vector(4);    // diffuse colour and alpha
        readFloat();  // specular power
        vector(3);    // specular colour
        vector(3);    // emissive colour
        for (;;) {
            const std::string_view t = tokenInside("a material");
            if (t == "}") return;
            if (t == "TextureFilename" || t == "TextureFileName" || t == "NormalmapFilename" ||
                t == "NormalmapFileName") {
                head();
                readString();
                expect("}");
            } else {
                unknownObject();
            }
        }
    }

    void skinWeights(uint32_t vertices) {
        head();
        readString();
        const uint32_t weights = readInt();
        for (uint32_t i = 0; i < weights; ++i)
            if (readInt() >= vertices) fail("a skin weight for a vertex the mesh does not have");
        for (uint32_t i = 0; i < weights; ++i) readFloat();
        readFloats(16);
        expect(";");
        expect("}");
    }

    // The animations of a set, each true when matrix keys drive it.
    std::vector<bool> animationSet() {
        head();
        std::vector<bool> keyed;
        for (;;) {
            const std::string_view t = tokenInside("an animation set");
            if (t == "}") return keyed;
            if (t == "Animation")
                keyed.push_back(animation());
            else
                unknownObject();
        }
    }

    bool animation() {
        head();
        bool matrixKeys = false;
        for (;;) {
            const std::string_view t = tokenInside("an animation");
            if (t == "}") return matrixKeys;
            if (t == "AnimationKey") {
                matrixKeys = animationKey() || matrixKeys;
            } else if (t == "{") {
                tokenInside("an animation");  // the name of the frame it drives
                expect("}");
            } else {
                unknownObject();
            }
        }
    }

    // Returns true for matrix keys.
    bool animationKey() {
        head();
        const uint32_t type = readInt();
        if (type > 4) fail("unknown animation key type " + std::to_string(type));
        // Values per key: rotation 4, scale 3, position 3, matrix 16 (type 3 or 4).
        const uint32_t values = type == 0 ? 4 : type <= 2 ? 3 : 16;
        const uint32_t keys = readInt();
        for (uint32_t k = 0; k < keys; ++k) {
            readInt();  // time
            if (readInt() != values)
                fail("an animation key of type " + std::to_string(type) + " needs " + std::to_string(values) +
                     " values");
            if (values == 3) {
                vector(3);
            } else {
                readFloats(int(values));
                expect(";");
            }
            separator();
        }
        expect("}");
        return values == 16 && keys > 0;
    }

    std::string_view text_;
    const char* p_;
    const char* end_;
    int line_ = 1;
    const std::string& name_;
};

}  // namespace

XFileLayout checkXFileText(std::string_view text, const std::string& name) { return XTextWalk(text, name).walk(); }

}  // namespace zk
