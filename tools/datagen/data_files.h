#pragma once

#include "tools/common/image_io.h"

#include <functional>
#include <string>
#include <vector>

namespace tk {

struct DataFile {
    std::string path; // relative to the data folder, '/' separated
    std::function<Bytes()> make;
};

// Every picture, sound and scenario the data generator writes (the landscapes come from
// the landscape creator).
std::vector<DataFile> data_files();
// The desktop icons, in the layout of an icon theme folder (hicolor/32x32/apps/tessarok.png, …).
std::vector<DataFile> icon_files();

// Writes the given files below `folder`, spread over `jobs` threads.
void write_data_files(const std::string& folder, const std::vector<DataFile>& files, int jobs);

} // namespace tk
