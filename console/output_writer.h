#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Where the console's characters end up.
class TOutputSink {
public:
    virtual ~TOutputSink() = default;
    virtual void Write(const char* data, size_t size) = 0;
};

// A file descriptor (standard output). Write errors are ignored; after a broken
// pipe nothing more is written.
class TFdSink : public TOutputSink {
public:
    explicit TFdSink(int fd) : fd_(fd) {}
    void Write(const char* data, size_t size) override;

private:
    int fd_;
    bool broken_ = false;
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

    // Room for at least `size` characters at the end of the buffer; finish with Commit.
    char* Reserve(size_t size);
    void Commit(char* end) { used_ = static_cast<size_t>(end - buffer_.data()); }

private:
    TOutputSink& sink_;
    bool flushEachLine_;
    std::vector<char> buffer_;
    size_t used_ = 0;
};
