/*
 * Buffers text for one sink: Text copies into the buffer and flushes first when the text would not
 * fit, and WriteToSink records when the sink stops, after which every write is dropped.
 */
#include "output_writer.h"

#include <cstring>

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
            // Text longer than the whole buffer bypasses it; the flush just before keeps the
            // order.
            WriteToSink(text.data(), text.size());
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
        WriteToSink(buffer_.data(), used_);
    // used_ is reset even when the writer has stopped, so dropped text is not kept or retried.
    used_ = 0;
}

void TOutputWriter::WriteToSink(const char* data, size_t size)
{
    if (stopped_)
        return;
    sink_.Write(data, size);
    stopped_ = sink_.State() != wsWriting;
}

char* TOutputWriter::Reserve(size_t size)
{
    if (size > buffer_.size() - used_) {
        Flush();
        // Unlike Text, Reserve grows the buffer, so the caller can write all size characters in
        // place before Commit.
        if (size > buffer_.size())
            buffer_.resize(size);
    }
    return buffer_.data() + used_;
}
