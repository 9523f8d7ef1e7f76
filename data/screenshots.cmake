# The pictures that software centres show of the game, the first one
# foremost. Each is one of the pictures delovar-screenshots renders, and one
# line here: the name it is installed and published under, the picture it
# is, and its caption in English and in Russian.
store_screenshot(main-window Delovar@2x "The main window in the middle of a game" "Главное окно в разгар игры")
store_screenshot(casino kazino-visit@2x "A visit to the casino: chips, the roulette and the slot machine" "В казино: фишки, рулетка и игровой автомат")
store_screenshot(journal journal-fortune@2x "The journal: net worth, cash, deposit and loan, season by season" "Журнал: состояние, наличные, вклад и кредит по сезонам")
