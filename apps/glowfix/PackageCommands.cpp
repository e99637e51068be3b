/*
 * Carries out the three package commands, writing results to out and complaints to err, and
 * returns the exit code: 0 for success, 1 for a package with faults, 2 for a path that cannot be
 * used. serve() also returns 1 when it cannot listen, and otherwise blocks until a signal arrives.
 */
#include "apps/glowfix/PackageCommands.h"

#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "apps/glowfix/PackageServer.h"
#include "game/data/BundledPackage.h"
#include "game/data/PackageBuilder.h"
#include "game/data/PackageJson.h"
#include "game/data/PackageValidator.h"

namespace glowfix {
namespace {

// Written by the signal handler and polled by serve(); sig_atomic_t is the type a handler may set.
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) {
    g_stop = 1;
}

// At most limit bytes of the file: a package past the size limit is refused as
// such without reading it all (a device file or a huge file would never end).
std::optional<std::string> readAtMost(const std::string& path, std::size_t limit) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string text;
    char buffer[64 * 1024];
    // The last, partly filled block sets the stream's fail state but still delivers bytes, so the
    // loop goes by gcount() and not by the stream.
    while (text.size() < limit && file.read(buffer, sizeof buffer).gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
    if (file.bad()) return std::nullopt;
    // Reading in whole blocks can overshoot the limit by up to 65535 bytes.
    if (text.size() > limit) text.resize(limit);
    return text;
}

void printFaults(const std::vector<game::PackageFault>& faults, std::ostream& err) {
    for (const auto& f : faults) err << f.toString() << "\n";
}

}  // namespace

int PackageCommands::serve(const ServeOptions& options, std::ostream& out, std::ostream& err) {
    PackageServer server;
    // The package is built before the port is opened, so one with faults is never announced as
    // served.
    if (options.root.empty()) {
        std::vector<game::PackageFault> faults;
        if (!server.addBundledPackage(&faults)) {
            printFaults(faults, err);
            return 1;
        }
    } else if (!server.setRoot(options.root)) {
        err << "glowfix: '" << options.root << "' is not a folder\n";
        return 2;
    }
    if (server.start(options.port) < 0) {
        err << "glowfix: cannot listen on 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    out << "serving on " << server.url("/")
        << (options.root.empty()
                ? " (bundled package at " + server.url(game::BundledPackage::kPath) + ")"
                : "")
        << "; Ctrl-C stops\n"
        << std::flush;
    // The handlers only set the flag. The loop below notices it within about 100 ms, so the server
    // is stopped from ordinary code and not inside a handler.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.stop();
    return 0;
}

int PackageCommands::pack(const PackOptions& options, std::ostream& out, std::ostream& err) {
    // The package is built in memory before the output is opened with trunc, so a build with
    // faults leaves an existing file as it was.
    game::PackageBuilder::Result result = game::PackageBuilder::build(options.sheetsDir, true);
    if (!result.ok()) {
        printFaults(result.faults, err);
        return 1;
    }
    std::ofstream file(options.output, std::ios::binary | std::ios::trunc);
    // Writing to a stream that did not open fails as well, so this one test also covers a bad
    // path.
    if (!(file << result.text)) {
        err << "glowfix: cannot write '" << options.output << "'\n";
        return 2;
    }
    out << "wrote " << options.output << "\n";
    return 0;
}

int PackageCommands::validate(const ValidateOptions& options, std::ostream& out,
                              std::ostream& err) {
    // One byte past the limit is enough for the validator to call it too large.
    std::optional<std::string> text =
        readAtMost(options.package, game::PackageJson::maxBytes() + 1);
    if (!text) {
        err << "glowfix: cannot read '" << options.package << "'\n";
        return 2;
    }
    auto faults = game::PackageValidator::validate(*text);
    if (!faults.empty()) {
        printFaults(faults, err);
        err << faults.size() << " fault(s)\n";
        return 1;
    }
    out << options.package << ": no faults\n";
    return 0;
}

}  // namespace glowfix
