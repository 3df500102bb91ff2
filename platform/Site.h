#pragma once
// The program's page on the web. A reserved example domain, so no third party
// receives a request.

namespace platform::site {

inline constexpr char kAddress[] = "https://www.example.com/veluma";

} // namespace platform::site
