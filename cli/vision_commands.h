#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace brenvale::cli {

// The picture work of the engine on files: `similarity` of a template and a region of an image,
// `hsv` of one colour, `count` of the pixels of a region inside an HSV box, `probe` of the boss
// hunt's bar, and `demo`, every screen test of the catalogue against a painted fishing screen.
int cmdSimilarity(const std::vector<std::string>& args, std::ostream& out);
int cmdHsv(const std::vector<std::string>& args, std::ostream& out);
int cmdCount(const std::vector<std::string>& args, std::ostream& out);
int cmdProbe(const std::vector<std::string>& args, std::ostream& out);
int cmdDemo(const std::vector<std::string>& args, std::ostream& out);

// Number reading on a screenshot: `read-number` of a region by OCR, `read-score` of a catch card
// as Cast reads it. Builds without OCR say they are left out.
int cmdReadNumber(const std::vector<std::string>& args, std::ostream& out);
int cmdReadScore(const std::vector<std::string>& args, std::ostream& out);

}  // namespace brenvale::cli
