// The COM holder's ownership rules, checked with a counting stand-in for an interface.
#include "runtime/com_object.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

struct Counted {
  int references = 1;
  unsigned long AddRef() { return static_cast<unsigned long>(++references); }
  unsigned long Release() { return static_cast<unsigned long>(--references); }
};

TEST(ComObject, ReleasesExactlyOnceOnEveryRoad) {
  Counted a, b, c;
  {
    ComObject<Counted> holder;
    EXPECT_TRUE(holder.IsEmpty());
    holder.Clear();  // clearing an empty holder is harmless
    *holder.Receive() = &a;
    EXPECT_FALSE(holder.IsEmpty());
    EXPECT_EQ(holder.Get(), &a);
    *holder.Receive() = &b;  // a new out-parameter call releases the old reference first
    EXPECT_EQ(a.references, 0);
    holder.Attach(&c);
    EXPECT_EQ(b.references, 0);
    holder.Clear();
    EXPECT_EQ(c.references, 0);
    EXPECT_TRUE(holder.IsEmpty());
    holder.Clear();
    EXPECT_EQ(c.references, 0);
  }
  Counted d;
  { ComObject<Counted> holder(&d); }
  EXPECT_EQ(d.references, 0);
}

TEST(ComObject, MoveAndDetachHandOverOwnership) {
  Counted a, b;
  {
    ComObject<Counted> first(&a);
    ComObject<Counted> second(std::move(first));
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_EQ(second.Get(), &a);
    ComObject<Counted> third(&b);
    third = std::move(second);  // b released, a moved
    EXPECT_EQ(b.references, 0);
    EXPECT_EQ(a.references, 1);
    Counted* raw = third.Detach();
    EXPECT_EQ(raw, &a);
    EXPECT_TRUE(third.IsEmpty());
  }
  EXPECT_EQ(a.references, 1);  // detached: the caller owns it now
}

}  // namespace
