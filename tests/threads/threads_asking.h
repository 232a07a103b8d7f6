// Many threads asking the same questions at once, each in an order of its
// own (a shuffle seeded by the thread's number), every answer compared with
// the one a single thread gave.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <random>
#include <string>
#include <thread>
#include <vector>

struct ThreadMistakes {
  int count = 0;                   // wrong answers, all threads together
  std::vector<std::string> first;  // each thread's first wrong question, empty for none
};

// `answer(i)` answers question i; `name(i)` names it for the report.
template <class Answer, class Name>
ThreadMistakes ask_from_threads(int threads, const std::vector<std::string>& expected, Answer answer, Name name) {
  std::atomic<int> wrong{0};
  ThreadMistakes mistakes;
  mistakes.first.resize(static_cast<std::size_t>(threads));
  std::vector<std::thread> running;
  for (int t = 0; t < threads; ++t) {
    running.emplace_back([&, t] {
      std::vector<std::size_t> order(expected.size());
      for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
      std::shuffle(order.begin(), order.end(), std::mt19937(t));
      for (const std::size_t i : order) {
        if (answer(i) == expected[i]) continue;
        ++wrong;
        std::string& first = mistakes.first[static_cast<std::size_t>(t)];
        if (first.empty()) first = name(i);
      }
    });
  }
  for (std::thread& t : running) t.join();
  mistakes.count = wrong.load();
  return mistakes;
}
