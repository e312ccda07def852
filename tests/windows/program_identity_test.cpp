// What Windows reads from the built program without running it: its version record, its
// icon, its manifest and the DLLs it needs, read back through Windows' own functions.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

const wchar_t* const kProgram = VEMBA_PROGRAM_PATH;

// Asks for the size first, then fills a buffer of it; an empty result means the file has no
// version record or it could not be read, which the tests check with empty().
std::vector<BYTE> version_record() {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(kProgram, &ignored);
  std::vector<BYTE> record(size);
  if (size == 0 || !GetFileVersionInfoW(kProgram, 0, size, record.data())) record.clear();
  return record;
}

// Looks up a string in the block for U.S. English (0409) in code page 04B0, which is 1200
// (Unicode), the same pair the Translation check below expects. A missing field comes back as
// "(none)", so it fails as a readable mismatch and nothing dereferences null.
std::wstring text(std::vector<BYTE>& record, const wchar_t* name) {
  const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  wchar_t* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(record.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || value == nullptr) return L"(none)";
  return value;
}

// Turns each wchar_t into one char, which is enough for the ASCII names and values compared here
// and lets GoogleTest print them.
std::string narrow(const std::wstring& wide) { return std::string(wide.begin(), wide.end()); }

// The program mapped as an image, for its resources and headers; never run.
class MappedProgram {
 public:
  // Maps the file without running it or resolving its imports; module_ stays null when loading
  // fails, which the destructor and the tests check. The image-resource flag maps it laid out as
  // an image, so the header and import offsets can be added straight to base().
  MappedProgram() : module_(LoadLibraryExW(kProgram, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~MappedProgram() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  MappedProgram(const MappedProgram&) = delete;
  MappedProgram& operator=(const MappedProgram&) = delete;

  HMODULE module() const { return module_; }
  // The mapping itself, without the flags Windows keeps in the handle's low bits.
  const BYTE* base() const { return reinterpret_cast<const BYTE*>(reinterpret_cast<ULONG_PTR>(module_) & ~ULONG_PTR{3}); }

  // Returns a copy of the resource's bytes, or an empty vector when it is not found or cannot be
  // locked.
  std::vector<BYTE> resource(LPCWSTR name, LPCWSTR type) const {
    const HRSRC found = FindResourceW(module_, name, type);
    if (found == nullptr) return {};
    const HGLOBAL loaded = LoadResource(module_, found);
    const auto* bytes = static_cast<const BYTE*>(LockResource(loaded));
    return bytes == nullptr ? std::vector<BYTE>{} : std::vector<BYTE>(bytes, bytes + SizeofResource(module_, found));
  }

 private:
  HMODULE module_;
};

#pragma pack(push, 2)
// One entry of an icon group resource. Packing to 2 keeps it at 14 bytes (4 + 2 + 2 + 4 + 2); with
// default alignment it would be padded to 16, and the offsets used below would be wrong.
struct IconGroupEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bits;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

}  // namespace

TEST(ProgramIdentity, VersionRecordNamesTheProgram) {
  std::vector<BYTE> record = version_record();
  ASSERT_FALSE(record.empty()) << "no version record";

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDU);
  // The high word holds the major number and the low word the minor, so 0x00010000 is 1.0.
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000U) << "file version 1.0";
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00000000U) << "file version .0.0";
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000U);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00000000U);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

  const struct {
    const wchar_t* name;
    std::wstring value;
  } fields[] = {
      {L"ProductName", L"Project1"},
      {L"InternalName", L"VembaSingleCylinderSingleShaftRoller"},
      {L"FileVersion", L"1.00"},
      {L"ProductVersion", L"1.00"},
      {L"OriginalFilename", L"vemba-kidney.exe"},
      {L"CompanyName", L"The Vemba Kidney authors"},
      {L"LegalCopyright", L"Copyright (c) 2026 The Vemba Kidney authors. MIT License."},
  };
  // A failing field prints its name. FileDescription is only required to contain the name, not to
  // equal a fixed text.
  for (const auto& field : fields) EXPECT_EQ(narrow(text(record, field.name)), narrow(field.value)) << narrow(field.name);
  EXPECT_NE(narrow(text(record, L"FileDescription")).find("Vemba Kidney"), std::string::npos);

  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
  // Four bytes hold one language and code-page pair of two WORDs.
  ASSERT_GE(length, 4U);
  EXPECT_EQ(translation[0], 0x0409) << "U.S. English";
  EXPECT_EQ(translation[1], 1200) << "Unicode";
}

// The program's icon, the first in the executable (the one Explorer shows), holds the classic
// three images and the two large ones, and Windows makes an icon of each.
TEST(ProgramIdentity, IconGroupHoldsFiveImagesWindowsCanUse) {
  const MappedProgram program;
  ASSERT_NE(program.module(), nullptr);
  const std::vector<BYTE> group = program.resource(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  // A group starts with a 6-byte header of three WORDs: reserved, type, and the image count at
  // offset 4.
  ASSERT_GE(group.size(), 6U) << "no icon group 1";
  WORD count = 0;
  // memcpy reads the count without assuming the bytes are aligned.
  std::memcpy(&count, group.data() + 4, sizeof count);
  ASSERT_EQ(count, 5);
  // Five entries make 6 + 5 × 14 = 76 bytes, with nothing after the last entry.
  ASSERT_EQ(group.size(), 6U + count * sizeof(IconGroupEntry));

  const struct {
    int size, colours, bits;
  } expected[] = {{32, 2, 1}, {32, 16, 4}, {16, 16, 4}, {48, 0, 32}, {256, 0, 32}};
  for (int i = 0; i < count; ++i) {
    IconGroupEntry entry;
    std::memcpy(&entry, group.data() + 6 + i * sizeof entry, sizeof entry);
    SCOPED_TRACE("image " + std::to_string(i));
    // A width or height byte cannot hold 256, so 0 stands for it.
    const int size = entry.width == 0 ? 256 : entry.width;
    EXPECT_EQ(size, expected[i].size);
    EXPECT_EQ(entry.height == 0 ? 256 : entry.height, expected[i].size);
    EXPECT_EQ(entry.colours, expected[i].colours);
    EXPECT_EQ(entry.bits, expected[i].bits);

    std::vector<BYTE> image = program.resource(MAKEINTRESOURCEW(entry.id), MAKEINTRESOURCEW(3));  // RT_ICON
    ASSERT_EQ(image.size(), entry.bytes);
    // TRUE asks for an icon rather than a cursor, and 0x00030000 is the format version this
    // function requires. Passing the entry's size asks for the image at that exact size.
    const HICON icon = CreateIconFromResourceEx(image.data(), static_cast<DWORD>(image.size()), TRUE, 0x00030000, size, size,
                                                LR_DEFAULTCOLOR);
    ASSERT_NE(icon, nullptr) << "Windows cannot make an icon of it";
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP mask{};
    // Only the width is compared: an icon without a colour bitmap keeps both of its masks in this
    // one bitmap, which doubles its height.
    GetObjectW(info.hbmMask, sizeof mask, &mask);
    EXPECT_EQ(mask.bmWidth, size);
    // GetIconInfo hands over bitmaps that the caller must delete, as well as the icon itself.
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
}

// Started by an ordinary user, the program asks for no elevation, and is laid out in real
// screen pixels (system DPI awareness), not stretched by Windows.
TEST(ProgramIdentity, ManifestAsksForNoElevationAndSystemDpiAwareness) {
  const MappedProgram program;
  const std::vector<BYTE> manifest = program.resource(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
  const std::string text(manifest.begin(), manifest.end());
  EXPECT_NE(text.find("level=\"asInvoker\""), std::string::npos) << text;
  EXPECT_NE(text.find(">true</dpiAware>"), std::string::npos) << text;
  // Any PerMonitor setting would replace system awareness, so the text must not appear at all.
  EXPECT_EQ(text.find("PerMonitor"), std::string::npos) << text;
}

// A windowed program that needs nothing but Windows' own DLLs beside it.
TEST(ProgramIdentity, StandsAloneAsAWindowedProgram) {
  const MappedProgram program;
  const BYTE* base = program.base();
  ASSERT_NE(base, nullptr);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  // The headers are read as 64-bit. e_lfanew is the offset of the NT headers from the start of the
  // image.
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
  ASSERT_EQ(nt->Signature, static_cast<DWORD>(IMAGE_NT_SIGNATURE));
  EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);

  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  std::set<std::string> dlls;
  // The descriptor table ends with an entry whose Name is 0.
  for (const auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); entry->Name != 0; ++entry) {
    std::string name = reinterpret_cast<const char*>(base + entry->Name);
    // Import names may be written in any case, so they are lowered before they are compared.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    dlls.insert(name);
  }
  const std::set<std::string> windows_own{"kernel32.dll", "user32.dll", "gdi32.dll", "ole32.dll", "msvcrt.dll"};
  for (const std::string& dll : dlls) EXPECT_TRUE(windows_own.count(dll) == 1) << dll << " would have to be shipped";
  // Besides allowing only these DLLs, the program must actually import user32 and ole32.
  EXPECT_TRUE(dlls.count("user32.dll") == 1 && dlls.count("ole32.dll") == 1);
}
