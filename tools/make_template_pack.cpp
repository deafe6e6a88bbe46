// brenvale-make-template-pack <out-folder>: writes the default, synthetic template pack, one PNG
// per stored picture of the catalogue. The build runs it; the simulated game paints from it.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "files/image_io.h"
#include "vision/templates/synthetic_pack.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: brenvale-make-template-pack <out-folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << folder.string() << ": cannot create the folder (" << error.message() << ")\n";
        return 2;
    }
    try {
        const auto pack = brenvale::vision::makeSyntheticPack();
        for (const auto& picture : pack) {
            if (auto failed =
                    brenvale::files::writePng(folder / (picture.name + ".png"), picture.image)) {
                std::cerr << failed->message << "\n";
                return 2;
            }
        }
        std::cout << "wrote " << pack.size() << " pictures to " << folder.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    return 0;
}
