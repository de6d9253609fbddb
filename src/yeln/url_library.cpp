// The URL library is used header-only; its definitions are compiled once, here.
#include <boost/url/src.hpp>
