#pragma once
// Operation group 9, "FILE OPTIONS": saving the drawing under a typed name, loading one, or
// writing a picture of the figure. It runs its own loop without the object check, so objects
// can neither be dragged nor described while it is open, and ends after one save or load, on
// Esc, "EXIT" or Q; after a picture it stays open with the message saying where it went.
#include <filesystem>
#include <functional>

#include "display/menu.h"
#include "files/replacing_file_write.h"
#include "shell/shell_state.h"

namespace gyro {

// Writes the picture of the figure to the file named (SVG or PNG by its name, see
// picture_file_name.h); the pictures live in a layer above this one.
using PictureWriter = std::function<FileWriteResult(Shell&, const std::filesystem::path&)>;

// Without a picture writer "Export Picture" says that pictures cannot be written.
void FileOperations(Shell& shell, Menu& menu, const PictureWriter& writePicture = {});

}  // namespace gyro
