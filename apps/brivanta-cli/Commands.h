#pragma once
// The commands of brivanta-cli. Each returns the exit code; errors are thrown.
#include <string>
#include <vector>

namespace brv::cli {

int Dump(const std::vector<std::string>& args);
int Copy(const std::vector<std::string>& args);
int Build(const std::vector<std::string>& args);
int Publish(const std::vector<std::string>& args);
int SaveRoundtrip(const std::vector<std::string>& args);

}  // namespace brv::cli
