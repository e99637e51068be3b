#pragma once
// glowfix serve, pack and validate: the data package tools.
#include <ostream>

#include "apps/glowfix/CommandLine.h"

namespace glowfix {

class PackageCommands {
  public:
    static int serve(const ServeOptions& options, std::ostream& out, std::ostream& err);
    static int pack(const PackOptions& options, std::ostream& out, std::ostream& err);
    static int validate(const ValidateOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace glowfix
