// Build tool: compresses every file of the built page with brotli and writes the C++ source
// of the asset store (file table sorted by key, and the inline-script and inline-style
// digests of each HTML document).
//
//   embed_assets <page folder> <output .cpp>
//
// The output is rewritten only when its text changes, so an unchanged page recompiles nothing.
#include "shell/logic/csp.hpp"

#include <brotli/encode.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Inline {
  std::vector<std::string> scripts;
  std::vector<std::string> styles;
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The contents of every <tag ...>…</tag> element; for scripts only those without src.
std::vector<std::string> inline_elements(const std::string& html, const std::string& tag) {
  std::vector<std::string> found;
  std::string folded = lower(html);
  std::string open = "<" + tag, close = "</" + tag;
  std::size_t at = 0;
  while ((at = folded.find(open, at)) != std::string::npos) {
    char next = at + open.size() < folded.size() ? folded[at + open.size()] : '\0';
    if (next != '>' && next != ' ' && next != '\t' && next != '\n' && next != '\r' && next != '/') {
      at += open.size();
      continue;
    }
    auto tag_end = folded.find('>', at);
    if (tag_end == std::string::npos) break;
    auto body_end = folded.find(close, tag_end);
    if (body_end == std::string::npos) break;
    std::string attributes = folded.substr(at, tag_end - at);
    bool external = tag == "script" && attributes.find(" src") != std::string::npos;
    if (!external) found.push_back(html.substr(tag_end + 1, body_end - tag_end - 1));
    at = body_end + close.size();
  }
  return found;
}

std::string compress(const std::string& data) {
  std::size_t size = BrotliEncoderMaxCompressedSize(data.size());
  if (size == 0) size = data.size() + 1024;
  std::string out(size, '\0');
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, data.size(),
                             reinterpret_cast<const std::uint8_t*>(data.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data())))
    throw std::runtime_error("brotli compression failed");
  out.resize(size);
  return out;
}

std::string cpp_string(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string digest_list(const std::string& name, const std::vector<std::string>& digests, std::ostringstream& decls) {
  if (digests.empty()) return "{}";
  decls << "const std::string_view " << name << "[] = {";
  for (const auto& d : digests) decls << cpp_string(d) << ", ";
  decls << "};\n";
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: embed_assets <page folder> <output .cpp>\n";
    return 2;
  }
  fs::path root = argv[1];
  fs::path output = argv[2];
  try {
    std::vector<std::pair<std::string, fs::path>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file()) continue;
      files.emplace_back("/" + fs::relative(entry.path(), root).generic_string(), entry.path());
    }
    std::sort(files.begin(), files.end());
    if (std::none_of(files.begin(), files.end(), [](auto& f) { return f.first == "/index.html"; })) {
      std::cerr << "embed_assets: " << root << " holds no index.html\n";
      return 1;
    }

    std::ostringstream data, table, docs, decls;
    std::size_t served = 0, stored = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
      std::string content = read_file(files[i].second);
      std::string packed = compress(content);
      served += content.size();
      stored += packed.size();
      data << "alignas(16) const unsigned char file_" << i << "[] = {";
      for (std::size_t b = 0; b < packed.size(); ++b) {
        if (b % 24 == 0) data << "\n";
        data << static_cast<unsigned>(static_cast<unsigned char>(packed[b])) << ',';
      }
      data << "\n};\n";
      table << "    {" << cpp_string(files[i].first) << ", {file_" << i << ", " << packed.size() << "}, "
            << content.size() << "},\n";
      if (files[i].first.ends_with(".html")) {
        auto sources = [](const std::vector<std::string>& bodies) {
          std::vector<std::string> out;
          for (const auto& b : bodies) out.push_back(zelk::shell::logic::sha256_source(b));
          return out;
        };
        auto scripts =
            digest_list("doc_" + std::to_string(i) + "_scripts", sources(inline_elements(content, "script")), decls);
        auto styles =
            digest_list("doc_" + std::to_string(i) + "_styles", sources(inline_elements(content, "style")), decls);
        docs << "    {" << cpp_string(files[i].first) << ", " << scripts << ", " << styles << "},\n";
      }
    }

    std::ostringstream out;
    out << "// Generated by embed_assets from the built page. Do not edit.\n"
        << "// " << files.size() << " files, " << stored << " bytes stored for " << served << " served.\n"
        << "#include \"shell/logic/asset_store.hpp\"\n\n"
        << "namespace zelk::shell::logic {\nnamespace {\n\n"
        << data.str() << "\n"
        << decls.str() << "\nconst AssetFile files[] = {\n"
        << table.str() << "};\n"
        << "\nconst DocumentDigests documents[] = {\n"
        << docs.str() << "};\n"
        << "\nconst AssetStore store{files, documents};\n\n}  // namespace\n\n"
        << "const AssetStore& embedded_assets() { return store; }\n\n"
        << "}  // namespace zelk::shell::logic\n";

    std::string text = out.str();
    if (fs::exists(output) && read_file(output) == text) return 0;
    fs::create_directories(output.parent_path());
    fs::path temp = output;
    temp += ".tmp";
    {
      std::ofstream file(temp, std::ios::binary | std::ios::trunc);
      file << text;
      if (!file) throw std::runtime_error("cannot write " + temp.string());
    }
    fs::rename(temp, output);
  } catch (const std::exception& e) {
    std::cerr << "embed_assets: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
