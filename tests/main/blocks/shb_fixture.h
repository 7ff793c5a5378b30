// A catalogue folder for the picker and the layered block dialog: the shipped SHB2000, a
// trapezoid made from it, and a file whose header is not a catalogue's.
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/cp932.h"
#include "platform/text_file.h"

namespace qlv_test {

struct ShbFolderFixture {
  std::filesystem::path dir;
  ShbFolderFixture() {
    namespace fs = std::filesystem;
    dir = fs::temp_directory_path() / ("shb_catalog_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path shipped = fs::path(QLV_SOURCE_DIR) / "examples/catalog/SHB2000.CSV";
    const std::string bytes = *plat::read_file_bytes(shipped);
    plat::write_file_bytes(dir / "SHB2000.CSV", bytes);
    // The trapezoid: another name, the top corner on the land side drawn in to x 2.0.
    std::string utf8 = plat::sj_to_utf8_lossy(bytes);
    utf8.replace(utf8.find("直立消波ブロック2.0型"), std::string("直立消波ブロック2.0型").size(),
                 "台形ブロック");
    utf8.replace(utf8.find("2.5,2.0\r\n"), 9, "2.0,2.0\r\n");
    plat::write_file_bytes(dir / "trap.csv", plat::sj(utf8));
    plat::write_file_bytes(dir / "WRONG.CSV", plat::sj("#別の表\r\n1,2,3\r\n"));
  }
  ~ShbFolderFixture() { std::filesystem::remove_all(dir); }
  std::string Folder() const { return dir.string() + "/"; }
};

} // namespace qlv_test
