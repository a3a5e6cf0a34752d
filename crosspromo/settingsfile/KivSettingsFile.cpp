/*
 * Moves the settings record between disk and memory in two layers. Reading goes from bounded bytes
 * to a JSON graph and then to the record; writing runs the same way back and ends in a rename. The
 * record functions only convert and delegate to the graph functions, so file handling and error
 * texts live in one place.
 */
#include "crosspromo/settingsfile/KivSettingsFile.h"

#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

#include "crosspromo/nrbf/KivGraphForm.h"
#include "crosspromo/nrbf/KivGraphReader.h"
#include "crosspromo/nrbf/KivGraphWriter.h"
#include "crosspromo/nrbf/NrbfFormat.h"

namespace kiv {

namespace {

// The file's bytes, reading no more than a settings file may hold.
std::optional<std::vector<std::uint8_t>> ReadBounded(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // The overload taking an error code keeps a failing lookup from throwing while the message
        // is being built.
        std::error_code ignored;
        error = std::filesystem::exists(file, ignored) ? "cannot open " + file.string()
                                                       : "no file " + file.string();
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 on failure, so the sign is tested before the cast, which would turn -1 into a
    // huge number. The limit is applied before the buffer is allocated.
    if (size < 0 || static_cast<std::uint64_t>(size) > nrbf::kMaxFileBytes) {
        error = file.string() + " is larger than a settings file can be";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A short read sets eof and fail but not bad, so a file that shrank after it was measured gets
    // past this test and is cut to the bytes that arrived.
    if (in.bad()) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

SettingsGraphRead ReadSettingsGraph(const std::filesystem::path& file) {
    std::string error;
    const auto bytes = ReadBounded(file, error);
    if (!bytes) return {std::nullopt, error};
    nrbf::GraphReadResult read = nrbf::ReadKivGraph(*bytes);
    if (!read.graph) return {std::nullopt, file.string() + " is not a readable settings file: " + read.error};
    return {std::move(read.graph), {}};
}

SettingsFileRead ReadSettingsFile(const std::filesystem::path& file) {
    SettingsGraphRead read = ReadSettingsGraph(file);
    if (!read.graph) return {std::nullopt, read.error};
    return {nrbf::FromKivGraph(*read.graph), {}};
}

std::string WriteSettingsGraph(const std::filesystem::path& file, const nlohmann::ordered_json& graph) {
    // The graph becomes bytes before any file is opened, so a conversion error leaves the disk
    // untouched.
    const nrbf::GraphWriteResult written = nrbf::WriteKivGraph(graph);
    if (!written.error.empty()) return written.error;
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(written.bytes.data()),
                  static_cast<std::streamsize>(written.bytes.size()));
        // Closing flushes the buffered bytes, so a full disk shows up in the stream state tested
        // next. A failed open is caught by the same test.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            return "cannot write " + part.string();
        }
    }
    std::error_code renamed;
    // The stream is closed by now, and the temporary file sits in the target's own folder, which
    // lets the rename replace the old file in one step.
    std::filesystem::rename(part, file, renamed);
    if (renamed) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        return "cannot replace " + file.string() + ": " + renamed.message();
    }
    return {};
}

std::string WriteSettingsFile(const std::filesystem::path& file, const KIV_Data& data) {
    return WriteSettingsGraph(file, nrbf::ToKivGraph(data));
}

}  // namespace kiv
