#include "local/server/ServerContext.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/RelativePath.h"
#include "platform/net/PercentEncode.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

namespace local {

namespace {

namespace fs = std::filesystem;
using httplib::Request;
using httplib::Response;

std::string ContentTypeOf(const std::string& path) {
    static const std::pair<const char*, const char*> Types[] = {
        {".json", "application/json"}, {".csv", "text/csv"},    {".txt", "text/plain"},
        {".png", "image/png"},         {".jpg", "image/jpeg"},  {".svg", "image/svg+xml"},
        {".yaml", "text/yaml"},        {".hash", "text/plain"}, {".ttf", "font/ttf"},
    };
    std::string extension = fs::path(path).extension().string();
    for (const auto& [ending, type] : Types)
        if (extension == ending) return type;
    return "application/octet-stream";
}

/// A file below root named by a checked relative path, or nothing when there is none or it leads outside root.
std::optional<std::string> FileBelow(const std::string& root, const std::string& relative) {
    std::error_code error;
    fs::path base = fs::weakly_canonical(root, error);
    if (error) return std::nullopt;
    fs::path full = fs::weakly_canonical(base / relative, error);
    if (error || !fs::is_regular_file(full, error)) return std::nullopt;
    auto [baseEnd, fullIt] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    if (baseEnd != base.end()) return std::nullopt;
    return full.string();
}

/// Hands a file on in pieces of 64 KB as they are read. A file that shrank while it went out ends the answer short,
/// which its reader refuses.
httplib::ContentProvider Pieces(std::shared_ptr<std::ifstream> in) {
    return [in = std::move(in)](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        constexpr std::size_t piece = 64 * 1024;
        std::string bytes(std::min(length, piece), '\0');
        in->seekg(static_cast<std::streamoff>(offset));
        in->read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (in->gcount() != static_cast<std::streamsize>(bytes.size())) return false;
        return sink.write(bytes.data(), bytes.size());
    };
}

bool IsConfigKey(const std::string& key) {
    if (key.empty() || key.size() > 128) return false;
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    return key.front() != '.';
}

} // namespace

void LocalServer::Impl::AddContentRoutes() {
    // The file is served as the client stores it, less the live address: a stored address would make the next
    // launch use it instead of starting the local server.
    http.Get("/api/globalConfig/downloadfile", Guarded([this](const Request&, Response& response) {
                 auto text = platform::ReadWholeFile(options.servedFolder + "/GlobalConfigData.json");
                 Json config = text ? ParseJsonText(*text) : Json::object();
                 if (config.is_discarded() || !config.is_object())
                     return SendError(response, 500, "The served GlobalConfigData.json is not a JSON object");
                 config.erase("liveServerUrl");
                 SendJson(response, 200, config);
             }));

    http.Get("/api/remoteConfig", Guarded([this](const Request&, Response& response) {
                 Json values = Json::object();
                 std::error_code error;
                 fs::directory_iterator it(options.servedFolder + "/remote-config", error);
                 std::vector<fs::path> files;
                 if (!error)
                     for (const auto& entry : it)
                         if (entry.path().extension() == ".json") files.push_back(entry.path());
                 std::sort(files.begin(), files.end());
                 for (const auto& file : files) {
                     auto text = platform::ReadWholeFile(file.string());
                     // A document a person broke while editing is left out rather than sent half-read.
                     if (!text || ParseJsonText(*text).is_discarded()) continue;
                     values[file.stem().string()] = *text;
                 }
                 SendData(response, values);
             }));

    http.Get(R"(/api/remoteConfig/([^/]+))", Guarded([this](const Request& request, Response& response) {
                 std::string key = request.matches[1];
                 if (!IsConfigKey(key)) return SendError(response, 400, "Invalid configuration key");
                 auto text = platform::ReadWholeFile(options.servedFolder + "/remote-config/" + key + ".json");
                 if (!text || ParseJsonText(*text).is_discarded()) text = "{}";
                 response.set_content(*text, "application/json");
             }));

    // The store's latest release, as the update check of the desktop asks for it.
    http.Get("/api/store/release", Guarded([this](const Request&, Response& response) {
                 auto text = platform::ReadWholeFile(options.servedFolder + "/store/release.json");
                 Json release = text ? ParseJsonText(*text) : Json();
                 if (!release.is_object()) return SendError(response, 404, "No release is served");
                 SendJson(response, 200, release);
             }));

    http.Post("/api/logs", Guarded([this](const Request& request, Response& response) {
                  std::vector<std::string> lines;
                  size_t start = 0;
                  while (start < request.body.size()) {
                      size_t end = request.body.find('\n', start);
                      if (end == std::string::npos) end = request.body.size();
                      std::string line = request.body.substr(start, end - start);
                      start = end + 1;
                      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
                      Json parsed = ParseJsonText(line);
                      if (parsed.is_discarded() || !parsed.is_object())
                          return SendError(response, 400, "Each log line must be a JSON object");
                      lines.push_back(parsed.dump());
                  }
                  if (lines.empty()) return SendError(response, 400, "No log lines");
                  store->AddLogLines(lines);
                  SendData(response, Json{{"lines", lines.size()}});
              }));

    // The file storage: a reference is a file's path in the content network, and its address is where that file
    // is served. Only a file that is there gets an address.
    http.Get("/api/storage/downloadUrl", Guarded([this](const Request& request, Response& response) {
                 std::string relative = request.get_param_value("path");
                 try {
                     platform::CheckRelativePath(relative);
                 } catch (const std::invalid_argument&) {
                     return SendError(response, 400, "Invalid storage reference");
                 }
                 if (!FileBelow(options.servedFolder + "/cdn", relative))
                     return SendError(response, 404, "No such file in the storage");
                 SendData(response, Json{{"url", "http://127.0.0.1:" + std::to_string(port) + "/cdn/" +
                                                     platform::PercentEncode(relative, "/")}});
             }));

    http.Get(R"(/cdn/(.+))", Guarded([this](const Request& request, Response& response) {
                 std::string relative = request.matches[1];
                 try {
                     platform::CheckRelativePath(relative);
                 } catch (const std::invalid_argument&) {
                     return SendError(response, 400, "Invalid path");
                 }
                 auto file = FileBelow(options.servedFolder + "/cdn", relative);
                 if (!file) return SendError(response, 404, "No such file");
                 // The file goes out in pieces as they are read, never held whole (the client holds what it receives).
                 auto in = std::make_shared<std::ifstream>(*file, std::ios::binary);
                 std::error_code error;
                 auto size = std::filesystem::file_size(*file, error);
                 if (!*in || error) return SendError(response, 404, "No such file");
                 response.set_content_provider(static_cast<std::size_t>(size), ContentTypeOf(*file), Pieces(in));
             }));
}

} // namespace local
