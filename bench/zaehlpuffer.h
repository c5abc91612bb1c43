// zaehlpuffer.h: a result stream of the year benchmarks that takes the
// result file's text and only counts it, so that a run is measured without
// the cost of a growing buffer or of the disk.
#pragma once

#include <cstddef>
#include <streambuf>

class TZaehlpuffer : public std::streambuf {
public:
  size_t Zeichen = 0;

protected:
  std::streamsize xsputn(const char*, std::streamsize n) override {
    Zeichen += static_cast<size_t>(n);
    return n;
  }
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) ++Zeichen;
    return traits_type::not_eof(c);
  }
};
