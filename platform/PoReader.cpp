#include "platform/PoReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/Messages.h"

namespace {

std::string errorMessage(const std::string& file, int line, const std::string& reason) {
    if (line <= 0)
        return Fill(Tr("Subtitles", "The subtitles in \"%1\" cannot be used: %2. The piece plays without subtitles."),
                    {file, reason});
    return Fill(Tr("Subtitles", "The subtitles in \"%1\" cannot be used: line %2: %3. The piece plays without subtitles."),
                {file, std::to_string(line), reason});
}

// The length of the UTF-8 sequence at s[i], or 0 where it is not well formed.
size_t utf8Sequence(std::string_view s, size_t i) noexcept {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    size_t n = 0;
    uint32_t code = 0;
    if (c >= 0xC2 && c <= 0xDF) n = 2, code = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, code = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, code = c & 0x07;
    else return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((n == 3 && code < 0x800) || (n == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return n;
}

struct Entry {
    int line = 0;        // where it begins
    bool fuzzy = false;
    bool hasContext = false, hasId = false, plural = false, hasStr = false;
    std::string id, str;
};

class Parser {
public:
    Parser(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    PoCatalogue run() {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);
        size_t at = 0;
        while (at < text_.size()) {
            ++line_;
            size_t end = text_.find('\n', at);
            if (end == std::string_view::npos) end = text_.size();
            std::string_view l = text_.substr(at, end - at);
            at = end + 1;
            if (l.size() > PoLimits::MaxLineBytes)
                fail(Fill(Tr("Subtitles", "the line is longer than %1 bytes"), {std::to_string(PoLimits::MaxLineBytes)}));
            if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
            for (size_t i = 0; i < l.size();) {
                const size_t n = utf8Sequence(l, i);
                if (n == 0) fail(Tr("Subtitles", "the text is not UTF-8"));
                i += n;
            }
            take(trim(l));
        }
        finish();
        return std::move(catalogue_);
    }

private:
    static std::string_view trim(std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    }

    [[noreturn]] void fail(const std::string& reason) const { throw EPoError(file_, line_, reason); }

    void take(std::string_view l) {
        if (l.empty()) {
            finish();
            return;
        }
        if (l.front() == '#') {
            // A comment after a complete entry begins the next one.
            if (entry_.hasStr) finish();
            if (l.substr(0, 2) == "#~") return;  // obsolete entries are not used
            if (l.substr(0, 2) == "#,") {
                if (!entry_.hasId && !entry_.hasContext && l.find("fuzzy") != std::string_view::npos) entry_.fuzzy = true;
            }
            return;
        }
        if (l.front() == '"') {
            if (!target_) fail(Tr("Subtitles", "a quoted text stands where no keyword comes before it"));
            *target_ += quoted(l);
            return;
        }
        size_t space = 0;
        while (space < l.size() && l[space] != ' ' && l[space] != '\t') ++space;
        const std::string_view keyword = l.substr(0, space);
        const std::string_view rest = trim(l.substr(space));
        if (keyword == "msgctxt") {
            if (entry_.hasStr) finish();
            if (entry_.hasContext || entry_.hasId) fail(Tr("Subtitles", "\"msgctxt\" must come before \"msgid\""));
            entry_.hasContext = true;
            begin();
            scratch_ = quoted(rest);
            target_ = &scratch_;
        } else if (keyword == "msgid") {
            if (entry_.hasStr) finish();
            if (entry_.hasId) fail(Tr("Subtitles", "a second \"msgid\" before the first one's \"msgstr\""));
            entry_.hasId = true;
            begin();
            entry_.id = quoted(rest);
            target_ = &entry_.id;
        } else if (keyword == "msgid_plural") {
            if (!entry_.hasId || entry_.hasStr || entry_.plural) fail(Tr("Subtitles", "\"msgid_plural\" must follow \"msgid\""));
            entry_.plural = true;
            scratch_ = quoted(rest);
            target_ = &scratch_;
        } else if (keyword == "msgstr") {
            if (!entry_.hasId || entry_.hasStr) fail(Tr("Subtitles", "\"msgstr\" must follow \"msgid\""));
            if (entry_.plural) fail(Tr("Subtitles", "an entry with \"msgid_plural\" needs \"msgstr[0]\""));
            entry_.hasStr = true;
            entry_.str = quoted(rest);
            target_ = &entry_.str;
        } else if (keyword.substr(0, 7) == "msgstr[") {
            if (!entry_.hasId || !entry_.plural) fail(Tr("Subtitles", "\"msgstr[n]\" belongs to an entry with \"msgid_plural\""));
            entry_.hasStr = true;
            scratch_ = quoted(rest);
            target_ = &scratch_;
        } else {
            fail(Fill(Tr("Subtitles", "unknown keyword \"%1\""), {std::string(keyword.substr(0, 40))}));
        }
    }

    void begin() {
        if (entry_.line == 0) entry_.line = line_;
    }

    // A C-style string in double quotes, with gettext's escapes; nothing may follow it.
    std::string quoted(std::string_view s) {
        if (s.empty() || s.front() != '"') fail(Tr("Subtitles", "a quoted text is missing"));
        std::string out;
        size_t i = 1;
        for (;;) {
            // The plain characters up to the next quote or escape go in at once.
            const size_t stop = s.find_first_of("\"\\", i);
            if (stop == std::string_view::npos) fail(Tr("Subtitles", "the quoted text has no closing quote"));
            out.append(s.substr(i, stop - i));
            i = stop + 1;
            if (s[stop] == '"') break;
            if (i >= s.size()) fail(Tr("Subtitles", "the quoted text has no closing quote"));
            const char e = s[i++];
            switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'a': out += '\a'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'v': out += '\v'; break;
            case '"': case '\\': case '\'': case '?': out += e; break;
            default:
                if (e >= '0' && e <= '7') {
                    int value = e - '0';
                    for (int k = 0; k < 2 && i < s.size() && s[i] >= '0' && s[i] <= '7'; ++k) value = value * 8 + (s[i++] - '0');
                    out += char(value & 0xFF);
                } else {
                    fail(Fill(Tr("Subtitles", "unknown escape \"\\%1\""), {std::string(1, e)}));
                }
            }
        }
        if (!trim(s.substr(i)).empty()) fail(Tr("Subtitles", "text follows the closing quote"));
        return out;
    }

    void finish() {
        target_ = nullptr;
        Entry e = std::move(entry_);
        entry_ = Entry{};
        if (!e.hasId && !e.hasContext) return;  // comments alone
        if (!e.hasStr) throw EPoError(file_, e.line, Tr("Subtitles", "the entry has no \"msgstr\""));
        if (++entries_ > PoLimits::MaxEntries)
            throw EPoError(file_, e.line, Fill(Tr("Subtitles", "the file holds more than %1 entries"),
                                                 {std::to_string(PoLimits::MaxEntries)}));
        if (e.hasContext || e.plural) return;
        if (e.id.empty()) {
            if (sawHeader_) fail(Tr("Subtitles", "a second header entry"));
            sawHeader_ = true;
            header(e.str, e.line);
            return;
        }
        if (!ids_.emplace(e.id, e.line).second)
            throw EPoError(file_, e.line, Fill(Tr("Subtitles", "the msgid of line %1 is given twice"), {std::to_string(ids_[e.id])}));
        if (e.fuzzy || e.str.empty()) return;
        for (const std::string* s : {&e.id, &e.str})
            for (size_t i = 0; i < s->size();)
                if (size_t n = utf8Sequence(*s, i)) i += n;
                else throw EPoError(file_, e.line, Tr("Subtitles", "the text is not UTF-8"));
        catalogue_.Strings.emplace(std::move(e.id), std::move(e.str));
    }

    // "Name: value" lines; only UTF-8 (or plain ASCII) is read.
    void header(const std::string& text, int line) {
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            const std::string_view field(text.data() + at, end - at);
            at = end + 1;
            const size_t colon = field.find(':');
            if (colon == std::string_view::npos) continue;
            std::string name(trim(field.substr(0, colon)));
            for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
            const std::string_view value = trim(field.substr(colon + 1));
            if (name == "language") catalogue_.Language = std::string(value);
            if (name == "content-type") {
                std::string lower(value);
                for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
                const size_t cs = lower.find("charset=");
                if (cs == std::string::npos) continue;
                std::string charset = lower.substr(cs + 8);
                charset = charset.substr(0, charset.find_first_of("; \t"));
                if (charset != "utf-8" && charset != "utf8" && charset != "ascii" && charset != "us-ascii" &&
                    charset != "charset")
                    throw EPoError(file_, line, Fill(Tr("Subtitles", "the file is in %1, and only UTF-8 is read"), {charset}));
            }
        }
    }

    std::string_view text_;
    const std::string& file_;
    int line_ = 0;
    size_t entries_ = 0;
    bool sawHeader_ = false;
    Entry entry_;
    std::string scratch_;
    std::string* target_ = nullptr;
    std::map<std::string, int> ids_;
    PoCatalogue catalogue_;
};

struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

EPoError::EPoError(const std::string& file, int line, const std::string& reason)
    : Exception(errorMessage(file, line, reason)), File(file), Line(line), Reason(reason) {}

PoCatalogue ParsePo(std::string_view text, const std::string& fileName) {
    if (text.size() > PoLimits::MaxFileBytes)
        throw EPoError(fileName, 0, Fill(Tr("Subtitles", "the file is larger than %1 bytes"), {std::to_string(PoLimits::MaxFileBytes)}));
    return Parser(text, fileName).run();
}

PoCatalogue ReadPoFile(const std::string& path) {
    // Non-blocking, so a named pipe in place of the file cannot hang the open.
    FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0)
        throw EPoError(path, 0, Fill(Tr("Subtitles", "the file cannot be opened (%1)"), {std::strerror(errno)}));
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        throw EPoError(path, 0, Fill(Tr("Subtitles", "the file cannot be read (%1)"), {std::strerror(errno)}));
    if (!S_ISREG(info.st_mode)) throw EPoError(path, 0, Tr("Subtitles", "it is not a regular file"));
    // One byte more than the bound tells a file that is too large, whatever its size claims;
    // the room starts at the size it claims and grows up to that bound.
    const uint64_t claimed = info.st_size > 0 ? uint64_t(info.st_size) : 0;
    std::vector<char> bytes(size_t(std::min<uint64_t>(claimed, PoLimits::MaxFileBytes)) + 1);
    size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() > PoLimits::MaxFileBytes) break;
            bytes.resize(std::min(bytes.size() * 2, size_t(PoLimits::MaxFileBytes) + 1));
        }
        const ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw EPoError(path, 0, Fill(Tr("Subtitles", "the file cannot be read (%1)"), {std::strerror(errno)}));
        if (n == 0) break;
        done += size_t(n);
    }
    return ParsePo(std::string_view(bytes.data(), done), path);
}
