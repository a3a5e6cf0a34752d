/*
 * Turns a settings file into JSON text and back, using the streams it is given. Dumping reads the
 * graph and prints it; writing parses the input, brings it into the record's form and only then
 * touches the file. Unusable input and a file that fails give different exit statuses, so a caller
 * can tell them apart.
 */
#include "app/kiv/KivCommand.h"

#include <istream>
#include <iterator>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/runtime/ExitStatus.h"
#include "crosspromo/nrbf/KivGraphForm.h"
#include "crosspromo/settingsfile/KivSettingsFile.h"

namespace app {

namespace {

int Dump(const KivOptions& options, std::ostream& out, std::ostream& err) {
    const kiv::SettingsGraphRead read = kiv::ReadSettingsGraph(options.file);
    if (!read.graph) {
        err << "lockup: " << read.error << "\n";
        return 1;
    }
    // Bytes of an old file that are not UTF-8 print as U+FFFD.
    out << read.graph->dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return 0;
}

int Write(const KivOptions& options, std::istream& in, std::ostream& err) {
    // Reads until the stream ends, so nothing is parsed before the input is closed.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::parse_error& error) {
        err << "lockup: standard input is not JSON: " << error.what() << "\n";
        return kExitBadArguments;
    }
    // Parsing proves only that the text is JSON. This step checks it as a record, and its result,
    // not the parsed input, is what gets written.
    const kiv::nrbf::GraphForm form = kiv::nrbf::NormaliseKivGraph(json);
    if (!form.graph) {
        err << "lockup: standard input is not a settings record: " << form.error << "\n";
        return kExitBadArguments;
    }
    // An empty string means success.
    const std::string error = kiv::WriteSettingsGraph(options.file, *form.graph);
    if (!error.empty()) {
        err << "lockup: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int RunKivCommand(const KivOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    return options.action == KivOptions::Action::Dump ? Dump(options, out, err) : Write(options, in, err);
}

}  // namespace app
