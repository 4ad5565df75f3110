#pragma once
// Boost's multiprecision numbers without the standard streams started.
//
// Its integer header includes <iostream>, and in GCC's library before release
// 13 every file that includes <iostream> carries an object that starts cin,
// cout, cerr and clog, with the classic locale and all its facets, before
// main: about 0.4 MiB of the lab's memory for streams it never uses. The
// numbers' own inserters and extractors need only the stream classes, which
// <istream> and <ostream> declare, so <iostream> is taken as included while
// Boost's headers are read, and a later #include <iostream> of a file that
// wants the standard streams still gets them. Every use of Boost's
// multiprecision numbers includes this header instead of Boost's.

#include <istream>
#include <ostream>

#if defined(__GLIBCXX__) && defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE < 13 &&                  \
    !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#define LEVERLAB_STREAMS_HELD_BACK
#endif

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>

#ifdef LEVERLAB_STREAMS_HELD_BACK
#undef _GLIBCXX_IOSTREAM
#undef LEVERLAB_STREAMS_HELD_BACK
#endif
