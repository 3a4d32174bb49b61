#include "output_writer.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

void TFdSink::Write(const char* data, size_t size)
{
    while (size > 0 && !broken_) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            broken_ = true; // the reader is gone (or the device failed): drop the rest
            return;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
}

TOutputWriter::TOutputWriter(TOutputSink& sink, bool flushEachLine, size_t capacity)
    : sink_(sink), flushEachLine_(flushEachLine), buffer_(capacity)
{
}

TOutputWriter::~TOutputWriter()
{
    Flush();
}

void TOutputWriter::Text(std::string_view text)
{
    if (text.size() > buffer_.size() - used_) {
        Flush();
        if (text.size() > buffer_.size()) {
            sink_.Write(text.data(), text.size());
            return;
        }
    }
    std::memcpy(buffer_.data() + used_, text.data(), text.size());
    used_ += text.size();
}

void TOutputWriter::EndLine()
{
    Text("\n");
    if (flushEachLine_)
        Flush();
}

void TOutputWriter::Flush()
{
    if (used_ > 0)
        sink_.Write(buffer_.data(), used_);
    used_ = 0;
}

char* TOutputWriter::Reserve(size_t size)
{
    if (size > buffer_.size() - used_) {
        Flush();
        if (size > buffer_.size())
            buffer_.resize(size);
    }
    return buffer_.data() + used_;
}
