// The car park's and the entrance's scenery and purchase listeners in the park scene.
#pragma once

namespace cretacea {

// Gives the car park its purchase listener, its tap target, its fences, trees and rocks, basement rock
// and roof, its barrier with the watch tower and the guard and their purchase bridges; gives the
// entrance its booth listener, the booths' tap targets, the barriers of closed booths, the booth lights
// and each booth's check-in timer. Runs in the
// park scene's build after the car park and the entrance exist; the objects come from the park layout.
void BuildBackupCarPark();

}  // namespace cretacea
