<?xml version="1.0" encoding="UTF-8"?>
<!-- Shows a Brezolant player ranking in a browser: one row per player with
     his rank, his name, his teams, the matchdays of his counts (the last
     played matchday in bold) and his value; the favourite team's players in
     bold. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8"/>
  <xsl:template match="/tableplayer">
    <html>
      <head>
        <style>
          td { padding: 2px 8px; }
          tr:nth-child(even) { background: #eeeeee; }
          .value { text-align: right; }
          .select { font-weight: bold; }
        </style>
      </head>
      <body>
        <table>
          <xsl:for-each select="player">
            <tr>
              <xsl:if test="@select = 'yes'">
                <xsl:attribute name="class">select</xsl:attribute>
              </xsl:if>
              <td class="value"><xsl:value-of select="@rank"/></td>
              <td><xsl:value-of select="name"/></td>
              <td>
                <xsl:for-each select="teams/team">
                  <xsl:if test="position() &gt; 1">, </xsl:if>
                  <xsl:value-of select="."/>
                </xsl:for-each>
              </td>
              <td>
                <xsl:for-each select="days/day">
                  <xsl:if test="position() &gt; 1"><xsl:text> </xsl:text></xsl:if>
                  <span>
                    <xsl:if test="@select = 'yes'">
                      <xsl:attribute name="class">select</xsl:attribute>
                    </xsl:if>
                    <xsl:value-of select="."/>
                    <xsl:if test="@number &gt; 1"> (<xsl:value-of select="@number"/>)</xsl:if>
                  </span>
                </xsl:for-each>
              </td>
              <td class="value"><xsl:value-of select="value"/></td>
            </tr>
          </xsl:for-each>
        </table>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
