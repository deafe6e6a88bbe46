#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace brenvale::cli {

// `pack screens|cut|verify|publish`: make, check and publish a template pack from screenshots.
int cmdPack(const std::vector<std::string>& args, std::ostream& out);

}  // namespace brenvale::cli
