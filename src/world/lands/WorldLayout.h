#pragma once

namespace VarnikTowerDefence {

class MapManager;

// Adds the lands of content/lands.json to the scene, one above the other, and their manager.
MapManager* AddLands();

}  // namespace VarnikTowerDefence
