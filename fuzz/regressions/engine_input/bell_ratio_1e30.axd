Bell ratio beyond any profile: the base zone row count must not overflow
1
1 1 0.7 1.0 1 2 
3 5 1e30 45 5 0 3000000 
2 10 100 2.5 3 
2 20 
0.0 120 0.0 1000 0 0 0 1 1 
0.0 120 0.0 1500 0 0 0 1 1 
0 0 
1 50 
0.0 115 30 0.0 15 0 0 1 1 
0.0 120 34 0.0 25 0 0 1 1 
2 
0 0 
