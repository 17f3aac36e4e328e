// The column definition stream reader on arbitrary bytes. A stream that does
// not read must fail with the table's own two messages; a stream that reads
// must write back a stream that reads again and writes back the same bytes
// (the writer's layout is a fixed point of reading and writing).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ColumnStream.h"
#include "ColumnTypes.h"
#include "Exceptions.h"
#include "Table.h"

namespace {

[[noreturn]] void fault(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

bool startsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

std::vector<std::uint8_t> writeBack(axilo::TGridTable& table) {
    axilo::TWriter w;
    table.WriteCol(w);
    return w.Data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Tables as a loading window makes them; fixed identifiers keep the
    // template look-ups of table columns the same from one input to the next.
    axilo::TGridTable first;
    first.SetIdentifier(1);
    first.SetLoading(true);
    axilo::TReader reader(data, size);
    try {
        first.ReadCol(reader);
    } catch (const axilo::Exception& e) {
        const std::string msg = e.Message();
        if (msg != "Error reading column count" &&
            !startsWith(msg, "Error occured when creating column "))
            fault("unexpected message: " + msg);
        return 0;
    }
    if (reader.Position() > size) fault("read past the end of the stream");

    const std::vector<std::uint8_t> written = writeBack(first);
    axilo::TGridTable second;
    second.SetIdentifier(2);
    second.SetLoading(true);
    axilo::TReader again(written);
    try {
        second.ReadCol(again);
    } catch (const axilo::Exception& e) {
        fault("a written stream does not read back: " + e.Message());
    }
    if (!again.AtEnd()) fault("a written stream has bytes left after reading");
    if (second.ColumnCount() != first.ColumnCount()) fault("column count changed on reading back");
    if (writeBack(second) != written) fault("reading back and writing again changed the stream");
    return 0;
}
