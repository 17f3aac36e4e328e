// Scripted answers to the program's questions, for the test hosts of the
// project document and of the main window.
#pragma once

#include <gtest/gtest.h>

#include <deque>

namespace axilo::test {

// The next answer of Answers. A question the script did not expect fails
// the test and is answered with Cancel.
template <class TAnswer>
TAnswer NextAnswer(std::deque<TAnswer>& Answers, const char* Question, TAnswer Cancel)
{
    if (Answers.empty()) {
        ADD_FAILURE() << "unexpected " << Question;
        return Cancel;
    }
    const TAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

}  // namespace axilo::test
