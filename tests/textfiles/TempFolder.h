/*
 * Creates a uniquely named folder on construction, hands out paths below it, and deletes it with
 * its contents on destruction. Relative names are appended straight to root_, which ends in a
 * slash, so callers pass names such as dat/my.dat without a leading one. Writing makes missing
 * parent folders first, and both reading and writing throw when their stream reports a failure, so
 * a broken set-up does not pass for a wrong result. Copying is disabled because two owners would
 * delete the same folder.
 */
#pragma once
// A temporary folder laid out like the one beside the executable (with dat/), removed
// afterwards; files are written and read back as raw bytes.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "poroneka-files-XXXXXX").string();
        // mkdtemp replaces the six X's in the buffer it is given, so it needs the string's own
        // writable memory; afterwards tmpl holds the real name.
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary folder");
        root_ = tmpl + "/";
        std::filesystem::create_directories(root_ + "dat");
    }
    ~TempFolder() {
        std::error_code ec;
        // Tests take write permission away from files and folders. An ordinary user cannot delete
        // entries from a 0555 folder, so owner rights are restored before remove_all.
        for (auto& e : std::filesystem::recursive_directory_iterator(root_, ec))
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(root_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path(const std::string& relative) const { return root_ + relative; }
    void write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(path(relative)).parent_path());
        std::ofstream out(path(relative), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + relative);
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(path(relative), std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + relative);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool exists(const std::string& relative) const { return std::filesystem::exists(path(relative)); }
    // The names in a folder, so a test can see that no temporary file was left behind.
    std::vector<std::string> list(const std::string& relative) const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(path(relative))) names.push_back(e.path().filename().string());
        // Directory order is unspecified, so the names are sorted to compare equal with a literal
        // list. Byte order puts dot files before letters.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string root_;
};
