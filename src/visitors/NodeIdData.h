// Data asset naming one graph node: an entrance pre-node, an exit or a ticket booth node.
#pragma once

namespace cretacea {

struct NodeIdData {
  int number = 0;
};

}  // namespace cretacea
