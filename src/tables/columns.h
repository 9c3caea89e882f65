// The column indices of the result table Tablica, one set per part kind. Each kind's layout
// sets its own set every time it runs (always to the same positions); the fills, merges,
// exports and the main window's row tools find their cells only through them. Every value is
// 0 until its kind is first laid out. In every kind the number column is 0 and the object-id
// column is the last.
#pragma once

#include <cstdint>

namespace velmora {

struct ResultTableColumns {
  // ---- box kind (Option_TipObject 0), 19 columns
  int32_t VseColNomer = 0;
  int32_t VseColVector1 = 0;
  int32_t VseColVector2 = 0;
  int32_t VseColVector3 = 0;
  int32_t VseColKolvo = 0;
  int32_t VseColLayer = 0;
  int32_t VseColColor = 0;
  int32_t VseColObiem = 0;
  int32_t VseColMassa = 0;
  int32_t VseColMinX = 0;
  int32_t VseColMinY = 0;
  int32_t VseColMinZ = 0;
  int32_t VseColMaxX = 0;
  int32_t VseColMaxY = 0;
  int32_t VseColMaxZ = 0;
  int32_t VseColCentrMassX = 0;
  int32_t VseColCentrMassY = 0;
  int32_t VseColCentrMassZ = 0;
  int32_t VseColIDobject = 0;

  // ---- cylinder kind (Option_TipObject 1), 20 columns
  int32_t CylindrColNomer = 0;
  int32_t CylindrColDiametr = 0;
  int32_t CylindrColDlina = 0;
  int32_t CylindrColKolvo = 0;
  int32_t CylindrColSumma = 0;  // total length of the row's pieces
  int32_t CylindrColLayer = 0;
  int32_t CylindrColColor = 0;
  int32_t CylindrColObiem = 0;
  int32_t CylindrColMassa = 0;
  int32_t CylindrColPlosad = 0;  // lateral area
  int32_t CylindrColMinX = 0;
  int32_t CylindrColMinY = 0;
  int32_t CylindrColMinZ = 0;
  int32_t CylindrColMaxX = 0;
  int32_t CylindrColMaxY = 0;
  int32_t CylindrColMaxZ = 0;
  int32_t CylindrColCentrMassX = 0;
  int32_t CylindrColCentrMassY = 0;
  int32_t CylindrColCentrMassZ = 0;
  int32_t CylindrColIDobject = 0;

  // ---- sheet kind (Option_TipObject 2), 20 columns
  int32_t ListColNomer = 0;
  int32_t ListColTolsina = 0;  // thickness
  int32_t ListColRazmer1 = 0;
  int32_t ListColRazmer2 = 0;
  int32_t ListColKolvo = 0;
  int32_t ListColLayer = 0;
  int32_t ListColColor = 0;
  int32_t ListColObiem = 0;
  int32_t ListColMassa = 0;
  int32_t ListColPlosadList = 0;  // plate area
  int32_t ListColMinX = 0;
  int32_t ListColMinY = 0;
  int32_t ListColMinZ = 0;
  int32_t ListColMaxX = 0;
  int32_t ListColMaxY = 0;
  int32_t ListColMaxZ = 0;
  int32_t ListColCentrMassX = 0;
  int32_t ListColCentrMassY = 0;
  int32_t ListColCentrMassZ = 0;
  int32_t ListColIDobject = 0;

  // ---- equal-base kind (Option_TipObject 3), 19 columns
  int32_t KvadratColNomer = 0;
  int32_t KvadratColOsnovanie = 0;  // side of the square base
  int32_t KvadratColDlina = 0;
  int32_t KvadratColKolvo = 0;
  int32_t KvadratColSumma = 0;  // total length of the row's pieces
  int32_t KvadratColLayer = 0;
  int32_t KvadratColColor = 0;
  int32_t KvadratColObiem = 0;
  int32_t KvadratColMassa = 0;
  int32_t KvadratColMinX = 0;
  int32_t KvadratColMinY = 0;
  int32_t KvadratColMinZ = 0;
  int32_t KvadratColMaxX = 0;
  int32_t KvadratColMaxY = 0;
  int32_t KvadratColMaxZ = 0;
  int32_t KvadratColCentrMassX = 0;
  int32_t KvadratColCentrMassY = 0;
  int32_t KvadratColCentrMassZ = 0;
  int32_t KvadratColIDobject = 0;

  // ---- custom kind by two sizes (Option_TipObject 4, Option_UserSolid 0 to 2), 21 columns
  int32_t UserColNomer = 0;
  int32_t UserColName = 0;   // name from the user list
  int32_t UserColDlina = 0;  // length: the solid's third size
  int32_t UserColKolvo = 0;
  int32_t UserColSumma = 0;  // total length of the row's pieces
  int32_t UserColLayer = 0;
  int32_t UserColColor = 0;
  int32_t UserColRazmer1 = 0;  // the two sizes of the list entry
  int32_t UserColRazmer2 = 0;
  int32_t UserColObiem = 0;
  int32_t UserColMassa = 0;
  int32_t UserColMinX = 0;
  int32_t UserColMinY = 0;
  int32_t UserColMinZ = 0;
  int32_t UserColMaxX = 0;
  int32_t UserColMaxY = 0;
  int32_t UserColMaxZ = 0;
  int32_t UserColCentrMassX = 0;
  int32_t UserColCentrMassY = 0;
  int32_t UserColCentrMassZ = 0;
  int32_t UserColIDobject = 0;

  // ---- custom kind by three sizes (Option_UserSolid 3 to 5), 20 columns
  int32_t U3serColNomer = 0;
  int32_t U3serColName = 0;
  int32_t U3serColKolvo = 0;
  int32_t U3serColLayer = 0;
  int32_t U3serColColor = 0;
  int32_t U3serColRazmer1 = 0;  // the three sizes of the list entry
  int32_t U3serColRazmer2 = 0;
  int32_t U3serColRazmer3 = 0;
  int32_t U3serColObiem = 0;
  int32_t U3serColMassa = 0;
  int32_t U3serColMinX = 0;
  int32_t U3serColMinY = 0;
  int32_t U3serColMinZ = 0;
  int32_t U3serColMaxX = 0;
  int32_t U3serColMaxY = 0;
  int32_t U3serColMaxZ = 0;
  int32_t U3serColCentrMassX = 0;
  int32_t U3serColCentrMassY = 0;
  int32_t U3serColCentrMassZ = 0;
  int32_t U3serColIDobject = 0;

  // ---- custom kind by volume (Option_UserSolid 6 to 8), 20 columns; the volume comes
  // before the quantity
  int32_t ObiemColNomer = 0;
  int32_t ObiemColName = 0;
  int32_t ObiemColObiem = 0;  // volume of one piece
  int32_t ObiemColKolvo = 0;
  int32_t ObiemColLayer = 0;
  int32_t ObiemColColor = 0;
  int32_t ObiemColRazmer1 = 0;  // the solid's own measured sizes
  int32_t ObiemColRazmer2 = 0;
  int32_t ObiemColRazmer3 = 0;
  int32_t ObiemColMassa = 0;
  int32_t ObiemColMinX = 0;
  int32_t ObiemColMinY = 0;
  int32_t ObiemColMinZ = 0;
  int32_t ObiemColMaxX = 0;
  int32_t ObiemColMaxY = 0;
  int32_t ObiemColMaxZ = 0;
  int32_t ObiemColCentrMassX = 0;
  int32_t ObiemColCentrMassY = 0;
  int32_t ObiemColCentrMassZ = 0;
  int32_t ObiemColIDobject = 0;
};

}  // namespace velmora
