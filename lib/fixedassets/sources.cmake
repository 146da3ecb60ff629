# Fixed assets: the values and write-offs of the register's assets, the monthly depreciation
# with its quarterly and yearly booking, the months and end of depreciation, the numbers and
# keys of fixed-asset documents and the guards of the register's years.
target_sources(vivevodo PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DurazodAmortyzacji.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumerDokumentuSrodkaTrwalego.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DurazodSrodkowTrwalych.cpp
)
