#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What became of the characters written to a sink so far.
enum TWriteState {
    wsWriting,    // all of them went through
    wsReaderGone, // the reader closed its end early (… | head): the rest is not wanted
    wsFailed,     // a write failed: no space, no such descriptor, an I/O error
};

// Where the console's characters end up.
class TOutputSink {
public:
    virtual ~TOutputSink() = default;
    // Once the state is no longer wsWriting, the sink drops whatever it is given.
    virtual void Write(const char* data, size_t size) = 0;
    virtual TWriteState State() const { return wsWriting; }
    // Why the write failed (wsFailed), in words.
    virtual std::string FailureReason() const { return {}; }
};

class TStringSink : public TOutputSink {
public:
    void Write(const char* data, size_t size) override { text.append(data, size); }
    std::string text;
};

class TNullSink : public TOutputSink {
public:
    void Write(const char*, size_t size) override { written += size; }
    size_t written = 0;
};

// The one writer of the console: every character goes through it, so the order
// is the order of the calls. On a terminal each end of line is flushed at once;
// elsewhere the text is batched into a large buffer.
class TOutputWriter {
public:
    static constexpr size_t kDefaultCapacity = 1 << 20;

    TOutputWriter(TOutputSink& sink, bool flushEachLine, size_t capacity = kDefaultCapacity);
    ~TOutputWriter();
    TOutputWriter(const TOutputWriter&) = delete;
    TOutputWriter& operator=(const TOutputWriter&) = delete;

    void Text(std::string_view text);
    // A newline that ends a line of output: flushed on a terminal.
    void EndLine();
    void Flush();
    // True once the sink takes no more characters: the rest of the output can be skipped.
    bool Stopped() const { return stopped_; }

    // Room for at least `size` characters at the end of the buffer; finish with Commit.
    char* Reserve(size_t size);
    void Commit(char* end) { used_ = static_cast<size_t>(end - buffer_.data()); }

private:
    void WriteToSink(const char* data, size_t size);

    TOutputSink& sink_;
    bool flushEachLine_;
    std::vector<char> buffer_;
    size_t used_ = 0;
    bool stopped_ = false;
};
