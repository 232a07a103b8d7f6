// The answer of a computation that asks the true sky: the value, or why
// there is none, and the theories of the sky that served it (files or
// Moshier, engine/sky_theory.h). The fallible functions of the engine and
// the calendar that read the ephemeris return one (a year's answers that are
// kept and shared, the true instants and the eclipses, hold the same message
// and theories in their own records), so a caller learns all three from the
// answer itself, whichever thread asked.
//
//   const Sky_Result<double> sun = True_Sun_Longitude(2451545.0);
//   if (!sun) return sun.failure();       // the message and the theories, passed on
//   use(*sun, sun.theories().moshier);
//
// A search that asks the sky many times answers with the union of the
// theories of its calls (tagSkyTheories's |), failed or not. On success the
// message stays empty, and an empty std::string allocates nothing: the
// crossings called thousands of times a year pay nothing for it.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/sky_theory.h"

enum class Sky_Status { Ok, Failed };

// A failure on its way into a Sky_Result of any type.
struct Sky_Failure {
  std::string message;      // never empty
  tagSkyTheories theories;  // what served before the failure
};

template <class T>
class Sky_Result {
 public:
  // A value, with the theories that gave it.
  Sky_Result(T value, const tagSkyTheories& theories) : value_(std::move(value)), theories_(theories) {}
  // No value: the message says why.
  Sky_Result(Sky_Failure failure) : message_(std::move(failure.message)), theories_(failure.theories) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  Sky_Status status() const { return ok() ? Sky_Status::Ok : Sky_Status::Failed; }

  // The value; only when ok().
  const T& value() const& { return *value_; }
  T& value() & { return *value_; }
  T&& value() && { return *std::move(value_); }
  const T& operator*() const& { return *value_; }
  T& operator*() & { return *value_; }
  const T* operator->() const { return &*value_; }
  T value_or(T fallback) const { return value_ ? *value_ : fallback; }

  // Why there is no value; empty when ok().
  const std::string& message() const { return message_; }
  // The theories that served, on success and on failure alike.
  const tagSkyTheories& theories() const { return theories_; }
  void add_theories(const tagSkyTheories& more) { theories_ |= more; }

  // This failure, to pass on as an answer of another type.
  Sky_Failure failure() const { return {message_, theories_}; }

 private:
  std::optional<T> value_;
  std::string message_;
  tagSkyTheories theories_;
};
