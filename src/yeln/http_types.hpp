#pragma once
// The whole-message HTTP types the proxy works with: bodies are held in memory in full.
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

namespace zelk::yeln {

using Request = boost::beast::http::request<boost::beast::http::string_body>;
using Response = boost::beast::http::response<boost::beast::http::string_body>;

}  // namespace zelk::yeln
