// Writes the page's constants (page-rules.js) from the portable layer at build time: the
// piece's files and folders, the byte counts the page reads, the codes the page and the program
// exchange and the messages the page says for the program. Run under node by the build.
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/OwnFiles.h"
#include "platform/web/Page.h"

namespace {

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string list(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const std::string& i : items) out += (out.size() > 1 ? ", " : "") + quoted(i);
    return out + "]";
}

std::string table(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out = "{";
    for (const auto& [key, value] : entries) out += (out.size() > 1 ? ", " : "") + quoted(key) + ": " + value;
    return out + "}";
}

std::string number(uint64_t n) { return std::to_string(n); }

std::string message(const char* text) { return "[" + quoted(OwnFileMessageContext) + ", " + quoted(text) + "]"; }

// What follows `folder` + "/" in `path`.
std::string inside(const std::string& path, const std::string& folder) { return path.substr(folder.size() + 1); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: page-rules OUT.js\n");
        return 2;
    }
    const std::string folder = WebFiles::Folder;
    const std::string record = inside(WebFiles::Record, folder);  // "dat/my.dat"
    std::vector<std::string> shipped = PieceFilePlaces();
    shipped.push_back(record);
    const std::string exportFolder = std::string(WebFiles::ExportFile).substr(0, std::string(WebFiles::ExportFile).rfind('/'));
    // All the count's reader can see of a file: what it reads of the piece's name table.
    const std::vector<ByteRange> countReads = OwnFileReads("dat/name.dat", nullptr, 0, UINT64_MAX);

    const std::string files = table({
        {"Folder", quoted(folder)},
        {"RecordFolder", quoted(WebFiles::RecordFolder)},
        {"Record", quoted(WebFiles::Record)},
        {"RecordName", quoted(record.substr(record.rfind('/') + 1))},
        {"ShippedRecord", quoted(record)},
        {"Shipped", list(shipped)},
        {"SubtitlesFolder", quoted(inside(WebFiles::LangFolder, folder))},
        {"ImportFolder", quoted(WebFiles::ImportFolder)},
        {"Folders", list({folder, folder + "/cg", WebFiles::RecordFolder, WebFiles::LangFolder, WebFiles::ImportFolder,
                          exportFolder})},
        {"InBrief", quoted(PieceFilesInBrief)},
    });
    const std::string text =
        "// Made from the portable layer by platform/pagerules/PageRules.cpp; do not edit.\n"
        "globalThis.PORONEKA_RULES = " +
        table({
            {"Files", files},
            {"OwnHeadBytes", number(OwnFileHeadBytes)},
            {"CountReadBytes", number(countReads.empty() ? 0 : countReads.back().end)},
            {"Event", table({{"Click", number(PageClick)},
                             {"Close", number(PageClose)},
                             {"Answer", number(PageAnswer)},
                             {"Import", number(PageImport)},
                             {"Export", number(PageExport)},
                             {"Refused", number(PageRefused)},
                             {"Twins", number(PageTwins)}})},
            {"Control", table({{"Picture", number(PagePicture)}, {"Button", number(PageButton)}})},
            {"Box", table({{"Message", number(PageMessageBox)},
                           {"Confirmation", number(PageConfirmationBox)},
                           {"Error", number(PageErrorBox)}})},
            {"Result", table({{"Cancel", number(mrCancel)}})},
            {"Messages", table({{"TooLarge", message(OwnFileTooLargeMessage)},
                                {"Twins", message(OwnFileTwinsMessage)},
                                {"Misnamed", message(OwnFileMisnamedMessage)}})},
        }) +
        ";\nif (typeof module === 'object') module.exports = globalThis.PORONEKA_RULES;\n";
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
