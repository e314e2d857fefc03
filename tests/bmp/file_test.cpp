// Loading from disk: a missing file and a damaged one are told apart, and both name the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "BmpWriter.h"
#include "platform/BmpReader.h"
#include "platform/SysUtils.h"
#include "support/AsNobody.h"

namespace fs = std::filesystem;

namespace {

class BmpFile : public testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "poroneka-bmp-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl + "/";
        fs::create_directories(dir_ + "cg");
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_ + "cg", fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    void write(const std::string& name, const bmp::Bytes& bytes) {
        std::ofstream out(dir_ + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    template <class E>
    std::string messageOf(const std::string& path) {
        try {
            LoadBmpFile(path);
        } catch (const E& e) {
            return e.Message();
        } catch (const std::exception& e) {
            return std::string("wrong exception: ") + e.what();
        }
        return "no exception";
    }
    std::string dir_;
};

}  // namespace

TEST_F(BmpFile, ReadsAPictureFromDisk) {
    write("cg/a1.bmp", bmp::encode({.width = 2, .height = 1, .pixels = {1, 2, 3, 4, 5, 6, 0, 0}}));
    const DecodedBitmap d = LoadBmpFile(dir_ + "cg/a1.bmp");
    EXPECT_EQ(d.Width, 2);
    EXPECT_EQ(d.Height, 1);
    EXPECT_EQ(d.Pixels, (std::vector<uint32_t>{0xFF030201, 0xFF060504}));
}

TEST_F(BmpFile, MissingFileIsAnOpenErrorNamingIt) {
    const std::string path = dir_ + "cg/a1.bmp";
    EXPECT_EQ(messageOf<EFOpenError>(path), "Cannot load picture \"" + path + "\": the file does not exist.");
    const std::string inMissingFolder = dir_ + "nothing/a1.bmp";
    EXPECT_EQ(messageOf<EFOpenError>(inMissingFolder),
              "Cannot load picture \"" + inMissingFolder + "\": the file does not exist.");
}

TEST_F(BmpFile, FolderAndPipeAreOpenErrors) {
    EXPECT_EQ(messageOf<EFOpenError>(dir_ + "cg"), "Cannot load picture \"" + dir_ + "cg\": it is a folder, not a file.");
    ASSERT_EQ(mkfifo((dir_ + "cg/pipe.bmp").c_str(), 0600), 0);
    EXPECT_EQ(messageOf<EFOpenError>(dir_ + "cg/pipe.bmp"),
              "Cannot load picture \"" + dir_ + "cg/pipe.bmp\": it is not a regular file.");
}

TEST_F(BmpFile, UnreadableFileIsAnOpenErrorWithTheSystemsReason) {
    if (RerunAsNobody()) return;
    write("cg/locked.bmp", bmp::encode({.width = 1, .height = 1, .pixels = {0, 0, 0, 0}}));
    fs::permissions(dir_ + "cg/locked.bmp", fs::perms::none);
    EXPECT_EQ(messageOf<EFOpenError>(dir_ + "cg/locked.bmp"),
              "Cannot load picture \"" + dir_ + "cg/locked.bmp\": the file cannot be opened (Permission denied).");
}

TEST_F(BmpFile, DamagedFileIsAnInvalidGraphicNamingItAndTheReason) {
    write("cg/a1.bmp", {'B', 'M', 0, 0});
    EXPECT_EQ(messageOf<EInvalidGraphic>(dir_ + "cg/a1.bmp"),
              "Cannot load picture \"" + dir_ + "cg/a1.bmp\": the file is not a valid Windows bitmap "
              "(the file is too short to hold a bitmap header).");
    write("cg/empty.bmp", {});
    EXPECT_NE(messageOf<EInvalidGraphic>(dir_ + "cg/empty.bmp").find("not a valid Windows bitmap"), std::string::npos);
}
