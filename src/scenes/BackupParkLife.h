// The park's life on the first island: the main house and its cashier, the money pile, the scenery
// scenes (fishing building, chicken store, crocodile, fishing trip), the sea creature that brings VIP
// visitors, the guard's round, the pearl and the sections' collected figures, on the objects and node
// ids of the park layout.
#pragma once

namespace cretacea {

class JsonReader;

// Builds the park's life from the park's node ids; the sections and the visitor flow must be placed.
void BuildBackupParkLife(const JsonReader& nodes);

}  // namespace cretacea
