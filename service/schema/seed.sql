-- Test data for the reference service (load after balik.sql). Not for a live service.
SET NAMES utf8mb4;
USE balik;

INSERT INTO versiyon (versiyon, guncelleme_aciklama, guncelleme_link, guncelleme_link_2) VALUES
  ('0.9.0.0', 'x -Older release ', 'https://updates.example.invalid/brenvale-0.9.0.0.exe',
   'https://updates.example.invalid/brenvale-0.9.0.0-full.exe'),
  ('1.0.0.0', 'x -Şamandıra düzeltmesi -Yeni düello ekranı -',
   'https://updates.example.invalid/brenvale-1.0.0.0.exe',
   'https://updates.example.invalid/brenvale-1.0.0.0-full.exe');

INSERT INTO chat_ayar (id, chat_durum) VALUES (1, 1);

-- 33 template pictures: each a 4 × 4 24-bit BMP whose pixels all carry the row number as their
-- bytes, so a test can tell the rows apart and see binary data survive.
INSERT INTO resim (sira, ad, resim)
WITH RECURSIVE n AS (SELECT 1 AS sira UNION ALL SELECT sira + 1 FROM n WHERE sira < 33)
SELECT sira, CONCAT('resim_', sira),
       CONCAT(UNHEX('424D660000000000000036000000280000000400000004000000010018000000000030000000130B0000130B00000000000000000000'),
              REPEAT(UNHEX(LPAD(HEX(sira), 2, '0')), 48))
  FROM n;

INSERT INTO yardim (sira, group_kod, item, item_caption, link) VALUES
  (1, 0, 0, 'Kurulum ve ayarlar', 'https://help.example.invalid/kurulum'),
  (2, 0, 1, 'Emülatör çözünürlüğü', 'https://help.example.invalid/cozunurluk'),
  (3, 1, 0, 'Cast: ilk adımlar', '0'),
  (4, 2, 0, 'Düello', 'https://help.example.invalid/duello'),
  (5, 6, 0, 'Grand Tournament', '0');
