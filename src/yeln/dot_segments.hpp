#pragma once
// Dot segments of a request path, resolved before the path is appended to the upstream's,
// so that what is forwarded stays under the upstream's prefix whatever the upstream does
// with "..".
#include <optional>
#include <string>
#include <string_view>

namespace zelk::yeln {

// `path_and_query` (starting with "/") with its "." and ".." segments removed as a URL
// resolver removes them ("%2e" counts as "."; ".." at the root stays at the root; the
// query is left alone; a fragment is dropped). Nothing when a segment that is left would
// still be a dot segment to an upstream that decodes "%2F" or "%5C", or takes "\" for
// "/": such a path is refused.
std::optional<std::string> resolve_dot_segments(std::string_view path_and_query);

}  // namespace zelk::yeln
