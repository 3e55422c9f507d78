// The money text: cut (not rounded) below 1000, at most four digits and a suffix per factor of 1000 above.
#include "core/EconomyManager.h"

#include <gtest/gtest.h>

namespace cretacea {
namespace {

TEST(MoneyTextTest, Table) {
  struct Case {
    double amount;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},          {5.678, "5.67"},       {12.5, "12.5"},      {999.999, "999.9"}, {1000, "1 k"},
      {1050, "1.05 k"},  {1500, "1.5 k"},       {1234, "1.23 k"},    {10000, "10 k"},    {12345, "12.34 k"},
      {12300, "12.3 k"}, {100000, "100 k"},     {123456, "123.4 k"}, {2.5e6, "2.5 M"},   {1e42, "1"},
      {999.5, "999.5"},  {1999.5, "2 k"},       {999999.6, "1 k"},   {1e9, "1 B"},       {4.56e13, "45.6 T"},
      {7e15, "7 q"},     {1.23e21, "1.23 s"},   {3e24, "3 S"},       {1e27, "1 O"},      {5e30, "5 N"},
      {1e33, "1 d"},     {2e36, "2 U"},         {1e39, "1 D"},       {9.99e41, "999 D"}, {0.1 + 0.2, "0.3"},
      {-5, "-5"},        {123.456789, "123.4"},
  };
  for (const Case& c : cases) EXPECT_EQ(EconomyManager::ConvertToFormatCurrency(c.amount), c.text) << c.amount;
}

}  // namespace
}  // namespace cretacea
