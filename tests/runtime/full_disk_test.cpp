// The colour setting on a disk that is full, through the function the editor saves it with. Wine's
// profile functions report success when a full disk cut what they wrote; the file must still
// hold its old bytes, or stay missing, and no copy may be left beside it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "runtime/files.h"
#include "tests/runtime/scratch_folder.h"

namespace {

constexpr DWORD kPage = 4096;  // the small disk's block

class FullDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t folder[MAX_PATH] = {};
    GetEnvironmentVariableW(L"VKT_SMALL_DISK", folder, MAX_PATH);
    ASSERT_NE(folder[0], L'\0') << "run through tests/runtime/on_small_disk";
    folder_ = folder;
  }

  void TearDown() override {
    for (const std::wstring& name : Left()) DeleteFileW(In(name).c_str());
  }

  std::wstring In(const std::wstring& name) const { return folder_ + L"\\" + name; }
  std::vector<std::wstring> Left() const { return ScratchFolder::Names(folder_); }

  // Fills the disk with one file, then gives back pages blocks of it.
  void FillLeaving(DWORD pages) {
    HANDLE filler = CreateFileW(In(L"filler").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(filler, INVALID_HANDLE_VALUE);
    const std::vector<char> chunk(kPage, 'f');
    DWORD written = 0;
    while (WriteFile(filler, chunk.data(), kPage, &written, nullptr) && written == kPage) {
    }
    LARGE_INTEGER size{};
    ASSERT_TRUE(GetFileSizeEx(filler, &size));
    if (pages > 0) {
      const LONGLONG blocks = (size.QuadPart + kPage - 1) / kPage;
      ASSERT_GE(blocks, LONGLONG{pages});
      size.QuadPart = (blocks - pages) * kPage;
      ASSERT_TRUE(SetFilePointerEx(filler, size, nullptr, FILE_BEGIN));
      ASSERT_TRUE(SetEndOfFile(filler));
    }
    CloseHandle(filler);
    ULARGE_INTEGER free{};
    ASSERT_TRUE(GetDiskFreeSpaceExW(folder_.c_str(), &free, nullptr, nullptr));
    ASSERT_EQ(free.QuadPart, ULONGLONG{pages} * kPage);
  }

  std::wstring folder_;
};

// One block of settings: the colour first, other entries after it up to 4,096 bytes.
ByteArray OneBlockOfSettings() {
  std::string text = "[color]\r\nfont=0\r\n[window]\r\n";
  for (int n = 0; text.size() < kPage - 64; ++n) text += "key" + std::to_string(n) + "=value\r\n";
  text += "last=" + std::string(kPage - text.size() - 7, 'y') + "\r\n";
  return ByteArray(text.begin(), text.end());
}

TEST_F(FullDiskTest, ColourSaveKeepsTheOldFileWhole) {
  const ByteArray old = OneBlockOfSettings();
  ASSERT_EQ(old.size(), kPage);
  ASSERT_TRUE(WriteFileBytes(In(L"color.ini"), old));
  const AnsiText last = ReadIniValue(In(L"color.ini"), "window", "last", "");
  ASSERT_GT(last.size(), 20u);
  // Room for the copy of the old file, not for the longer edited one.
  ASSERT_NO_FATAL_FAILURE(FillLeaving(1));
  EXPECT_FALSE(WriteIniValue(In(L"color.ini"), "color", "font", "1113968"));
  ByteArray now;
  EXPECT_TRUE(ReadFileBytes(In(L"color.ini"), now));
  EXPECT_EQ(now, old);
  EXPECT_EQ(Left(), (std::vector<std::wstring>{L"color.ini", L"filler"}));
  EXPECT_EQ(ReadIniValue(In(L"color.ini"), "color", "font", ""), "0");

  // With room again the same save goes through and keeps the rest.
  ASSERT_TRUE(DeleteFileW(In(L"filler").c_str()));
  EXPECT_TRUE(WriteIniValue(In(L"color.ini"), "color", "font", "1113968"));
  EXPECT_EQ(ReadIniValue(In(L"color.ini"), "color", "font", ""), "1113968");
  EXPECT_EQ(ReadIniValue(In(L"color.ini"), "window", "last", ""), last);
}

TEST_F(FullDiskTest, FirstColourSaveLeavesNoFile) {
  ASSERT_NO_FATAL_FAILURE(FillLeaving(0));
  EXPECT_FALSE(WriteIniValue(In(L"color.ini"), "color", "font", "1113968"));
  EXPECT_EQ(Left(), std::vector<std::wstring>{L"filler"});
}

}  // namespace
